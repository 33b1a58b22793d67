// uFrmConverterCat52.h - "Converter Cat52 para Viva Nota (MA)": every CAT52 file of the source folder converted
// into the target folder, with a log and a gauge.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/FileCtrl.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace fiscal {

// The log line of a text at a moment: "[HH:mm:ss] - text".
std::string ConverterCat52_LinhaLog(TDateTime pMomento, const std::string& pTexto);

class TFrmConverterCat52 : public TForm {
public:
    explicit TFrmConverterCat52(TComponent* AOwner);
    ~TFrmConverterCat52() override;

    void FormCreate(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);

    std::string PastaOrigem() const { return m_origem; }
    std::string PastaDestino() const { return m_destino; }

    core::TMoldura Moldura;
    TPanel *pnlForm = nullptr, *pnlCaption = nullptr, *pnlRodape = nullptr, *pnlBotton = nullptr,
           *pnlProgresso = nullptr, *pnlConteudo = nullptr;
    TLabel *lblPnlCaption = nullptr, *lblOrigem = nullptr, *lblDestino = nullptr, *lblPastaOrigem = nullptr,
           *lblPastaDestino = nullptr, *lblFaltaConverter = nullptr, *lblTitulo = nullptr;
    TFileListBox* FileListBox1 = nullptr;
    TMemo* Memo1 = nullptr;
    TGauge* Gauge1 = nullptr;
    TSpeedButton *btnOK = nullptr, *btnCancelar = nullptr;

private:
    void Log(const std::string& pTexto);
    void Ocupado(bool pOcupado, int pArquivos);
    std::string m_origem, m_destino;
};

extern TFrmConverterCat52* FrmConverterCat52;

} // namespace fiscal
