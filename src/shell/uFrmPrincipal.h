// uFrmPrincipal.h - the main form of Caldrivo. It is made first of the resident objects, before any data
// module exists: its creation handler prepares only the form itself.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <cstdint>
#include <string>

class TQRPreviewController;

namespace shell {

class TfrmPrincipal : public TForm {
public:
    explicit TfrmPrincipal(TComponent* AOwner);
    ~TfrmPrincipal() override;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);

    // ---- the logged-in state, read by other screens
    // USUARIO.CODIGO of the logged-in user; set by the login.
    std::uint32_t V_OPERADOR = 0;
    // Store code of this station (from the station configuration).
    std::string V_LOJA;
    const std::string& LOJA_ATUAL() const { return V_LOJA; }
    // Store whose stock the station uses (PARAM01.LOJA).
    std::string V_LojaDeposito;
    // Sale area code (AREA01.CODAREA).
    std::string V_AREA;
    const std::string& AREA() const { return V_AREA; }
    // The company profile code, set once at start from the company name; empty before.
    std::string vEmpresaIni;
    // The longer store mark ("QOJ YIQ", "QOJ ZELVIA" or empty).
    std::string vEmpresaCompl;
    // The start-up reached its end and the program may be used.
    bool vSisPodeAbrir = false;
    // The form is closing (stops repaint and resize work).
    bool vSisFormClose = false;
    // Ticks of the ping timer since the last forced server read.
    std::int32_t vTimer_PingTimeCount = 0;
    // The notice board was already opened by the first activation.
    bool FrmProd01Avisos_Aberto = false;
    // The preview controller shared by every report preview.
    TQRPreviewController* QRPreviewController1;
};

extern TfrmPrincipal* frmPrincipal;

// The company name (PARAM01.EMPRESA) as read at start.
extern std::string vEmpresa;
// The company profile code is "KZQ".
extern bool vEmpresaKZQ;
// Folder of the executable, with a trailing backslash.
extern std::string vPastaPrograma;

// Whether the company profile code is exactly codigo: the one place behaviour made for one customer asks.
bool Empresa_Perfil(const std::string& codigo);

} // namespace shell
