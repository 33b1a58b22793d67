// uFrmAutenticacao.h - "Autenticação": the receipt of a contract payment, authenticated on the paper document by
// the fiscal printer and kept in the day's log "c:\mervan\ddmmyy-SSS.txt" (SSS: the station's store).
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace vendas {

// The document authentication, as the dialog asks it of the fiscal printer: result codes, 1 = done.
class TAutenticadora {
public:
    virtual ~TAutenticadora() = default;
    virtual int AutenticarDocumento(const std::string& pTipoDocumento, const std::string& pFormaPagamento,
                                    Currency pValor) = 0;
    virtual int AutenticacaoPronta() = 0;
};
// The fiscal-printer layer's, unless another was set (nullptr: that one again); p must outlive its use.
TAutenticadora& Autenticacao_Autenticadora();
void Autenticacao_DefinirAutenticadora(TAutenticadora* p);

// The field a check refused.
enum class TAutenticacaoCampo { Nenhum, Valor, FormaDePagto, Contrato, ConfirmaContrato };

// The entry's first refusal with its message; Nenhum when it can be authenticated.
TAutenticacaoCampo Autenticacao_Conferir(Currency pValor, const std::string& pFormaDePagto,
                                         const std::string& pContrato, const std::string& pConfirmaContrato,
                                         std::string& pMensagem);

// "c:\mervan\" + the day as ddmmyy + "-" + the store code in three digits + ".txt".
std::string Autenticacao_Arquivo(TDateTime pDia, const std::string& pLoja);
// The log's header and one line of it: value (12, right), payment form (15), due date as typed, payment date,
// contract (15, right), two blanks apart.
std::string Autenticacao_Cabecalho();
std::string Autenticacao_Linha(Currency pValor, const std::string& pFormaDePagto, const std::string& pDtVenci,
                               TDateTime pDtPagto, const std::string& pContrato);
// Appends the line to the day's log, made with its header when missing; every line starts on a line break of its
// own, so the file never ends with one. A file that cannot be written raises.
void Autenticacao_Registrar(const std::string& pArquivo, const std::string& pLinha);

class TfrmAutenticacao : public TForm {
public:
    explicit TfrmAutenticacao(TComponent* AOwner);
    ~TfrmAutenticacao() override;

    TPanel* pnlDados;
    TLabel* lblValor;
    TCurrencyEdit* edValor;
    TLabel* lblFormaDePagto;
    TComboBox* cbxFormaDePagto;  // payment documents: the code of each item in vFormasCodigo
    TLabel* lblContrato;
    TEdit* edContrato;
    TLabel* lblConfirmaContrato;
    TEdit* edConfirmaContrato;
    TLabel* lblDtVenci;
    TDateEdit* DtVenci;
    TPanel* pnlMsg;
    TPanel* pnlBotoes;
    TBitBtn* btnOk;
    TBitBtn* btnSair;

    void FormShow(TObject* Sender);
    void FormKeyPress(TObject* Sender, Char& Key);
    void btnOkClick(TObject* Sender);
    void btnSairClick(TObject* Sender);

    std::vector<std::string> vFormasCodigo;

private:
    void FormasCarregar();
};

extern TfrmAutenticacao* frmAutenticacao;

// The dialog in its global (kept for later openings), shown modally over pChamadoPeloForm.
void FrmAutenticacao_Abrir(TForm* pChamadoPeloForm);

} // namespace vendas
