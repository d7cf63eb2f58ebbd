/*
 * Drives the settings panel in two steps. OnCreate shows the toggles the configuration offers and
 * writes the version label; OnFirstFrame adds the language switch, decides whether the button row
 * is needed and attaches the remaining handlers. A tap on a toggle changes the value in the data
 * manager first, then UpdateIHM reads it back to recolour the buttons, so the panel keeps no copy
 * of the settings.
 */
#include "kit/data/setting_manager.h"

#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"
#include "engine/services/ad_mediation.h"
#include "engine/ui/image.h"
#include "kit/ads/ads_manager.h"
#include "kit/analytics/ab_testing_manager.h"
#include "kit/core/kit_services.h"
#include "kit/core/qz_manager.h"
#include "kit/data/qz_data_manager.h"
#include "kit/i18n/i18n_manager.h"
#include "kit/i18n/i18n_resources_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/vibration_manager.h"

namespace evo {

namespace {

// The light tap felt when vibration is switched on.
constexpr float kToggleTapDelta = 0.03f;

bool Visible(const Ref<Button>& button) { return button->Owner().ActiveSelf(); }

void Tint(const Ref<Button>& button, const Ref<SceneObject>& offMark, bool on) {
    button->Owner().GetComponent<Image>()->SetColor(on ? SettingManager::COLOR_ON : SettingManager::COLOR_OFF);
    // The mark is optional, so a button without one shows its state by colour alone.
    if (SceneObject* mark = offMark.Get()) mark->SetActive(!on);
}

}  // namespace

void SettingManager::Reflect(Reflector& r) {
    BaseManager::Reflect(r);
    r.Field("bClose", bClose);
    r.Field("bDataPrivacy", bDataPrivacy);
    r.Field("bSoundEffect", bSoundEffect);
    r.Field("bSoundMusic", bSoundMusic);
    r.Field("bVibration", bVibration);
    r.Field("soundEffectOffMark", soundEffectOffMark);
    r.Field("soundMusicOffMark", soundMusicOffMark);
    r.Field("vibrationOffMark", vibrationOffMark);
    r.Field("panelBts", panelBts);
    r.Field("bLang", bLang);
    r.Field("tVersion", tVersion);
    r.Field("bVersion", bVersion);
}

void SettingManager::Show() { Owner().SetActive(true); }

void SettingManager::OnCreate() {
    BaseManager::OnCreate();
    // Needs the live core with its configuration, which its earlier creation step provides.
    const QZConfig& config = QZMANAGER->Config();
    bSoundEffect->Owner().SetActive(config.SoundEffect);
    bSoundMusic->Owner().SetActive(config.SoundMusic);
    bVibration->Owner().SetActive(config.Vibration);
    // Stays hidden until OnFirstFrame has counted the languages.
    bLang->Owner().SetActive(false);

    std::string version = "v" + Platform().app.version + "  sdk" + std::string(QZConfig::VERSION);
    const std::string sample = QZMANAGER->abTestingManager()->GetPlayerSample();
    // With app version 2.0 and sample "B" the label reads "v2.0  sdk1.30.0 (B)"; without a sample
    // the brackets are left out.
    if (!sample.empty()) version += " (" + sample + ")";
    tVersion->SetText(version);
    bVersion->OnClick().AddListener([this] { OnVersionClick(); }, this);
}

void SettingManager::OnVersionClick() {
    const float now = static_cast<float>(GetScene().Clock().Time());
    // Taps at 5.0 and 5.2 seconds are 0.2 apart and open the debugger; a gap of exactly 0.3 does
    // not. The starting value of -1 puts even a tap at time 0 a full second after it.
    if (now - _versionLastClick < kVersionDoubleTap) KitServices(GetScene()).Ads().ShowMediationDebugger();
    _versionLastClick = now;
}

void SettingManager::OnFirstFrame() {
    if (QZMANAGER->i18nManager()->i18NResourcesManager->Languages().size() > 1) {
        bLang->Owner().SetActive(true);
        ShowFlag();
        bLang->OnClick().AddListener([this] {
            QZMANAGER->i18nManager()->NextLanguages();
            ShowFlag();
        }, this);
    }
    // Evaluated after the language switch is settled, so a row with only that button still shows,
    // and one with no visible button is hidden.
    panelBts->SetActive(Visible(bSoundEffect) || Visible(bSoundMusic) || Visible(bVibration) || Visible(bLang));

    bClose->OnClick().AddListener([this] { Owner().SetActive(false); }, this);
    bDataPrivacy->OnClick().AddListener([] { QZMANAGER->adsManager()->DisplayGDPR(); }, this);
    bSoundEffect->OnClick().AddListener([this] {
        QZMANAGER->dataManager()->ToggleSoundEffect();
        UpdateIHM();
    }, this);
    bSoundMusic->OnClick().AddListener([this] {
        // The new value is stored before the sound manager is asked to check the music, so the
        // check can see it.
        QZMANAGER->dataManager()->ToggleSoundMusic();
        QZMANAGER->soundManager()->CheckStartStopMusic();
        UpdateIHM();
    }, this);
    bVibration->OnClick().AddListener([this] {
        QZMANAGER->dataManager()->ToggleVibration();
        // Requested after the toggle in both directions, with the new setting already stored.
        QZMANAGER->vibrationManager()->LightImpact(kToggleTapDelta, "");
        UpdateIHM();
    }, this);
    // Gives the buttons their first colours from the stored settings, before any tap.
    UpdateIHM();
}

void SettingManager::ShowFlag() {
    bLang->Owner().GetComponent<Image>()->SetSprite(QZMANAGER->i18nManager()->GetCurrentStrite());
}

void SettingManager::UpdateIHM() {
    const QZConfig& config = QZMANAGER->Config();
    const QZDataManager& data = *QZMANAGER->dataManager();
    // Toggles the configuration does not offer are skipped, leaving their image and mark
    // untouched.
    if (config.SoundEffect) Tint(bSoundEffect, soundEffectOffMark, data.GetSoundEffect());
    if (config.SoundMusic) Tint(bSoundMusic, soundMusicOffMark, data.GetSoundMusic());
    if (config.Vibration) Tint(bVibration, vibrationOffMark, data.GetVibration());
}

}  // namespace evo
