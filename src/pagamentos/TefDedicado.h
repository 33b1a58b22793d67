// TefDedicado.h - the client of a TEF manager that works by exchanging text files in a fixed folder: requests
// go to REQ\IntPos.001 (written as REQ\IntPos.tmp and renamed), the manager acknowledges with RESP\IntPos.Sts
// and answers in RESP\IntPos.001. Lines read "NNN-NNN = value", Windows-1252, ended by CR LF. The working
// folder keeps the id counter "NSU.tef" and the pending-transaction marker "LogTransacaoTEF.tef".
//
// The component shows no message and keeps nothing between calls: the exchange files are the state, and the
// callers compose write, wait, read and confirm. Names are found without regard to letter case, as the
// managers spell them several ways; the program writes them as "REQ", "RESP", "RESP_Backup", "IntPos.001".
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Classes.h"
#include "plataforma/vcl/Forms.h"
#include <cstdint>
#include <string>
#include <vector>

namespace pagamentos {

// What a caller tells when the manager does not take a request or a resent one.
inline constexpr const char* kTef_ErroComunicacao = "Erro de Comunicação - Client SiTef. Favor Ativá-lo";
// What the cashier is told when the manager of "C:\Tef_Dial" does not answer.
inline constexpr const char* kTef_GerenciadorPadraoInativo =
    "Gerênciador padrão não está ativo.\r\nFavor ativá-lo";

// How long a finished request waits for the manager to take the previous one before the write gives up.
inline constexpr int kTef_RenomearTentativasMs = 30000;

class TTefDedicado : public TComponent {
public:
    // Tag: the folder kind, 0 "c:\tef_dial", 1 "C:\CLIENT", 2 "C:\HiperTEF". Working folder "C:".
    explicit TTefDedicado(TComponent* AOwner);

    // Folders (Windows paths) -------------------------------------------------------------------------------
    // The TEF folder of the kind in Tag, kept in pasta_tef.
    std::string PastaTef();
    std::string SetPastaTEF() { return PastaTef(); }
    // Its "\RESP" folder; its "\RESP_Backup" folder, created when missing.
    std::string PastaTefResp();
    std::string PastaTefRespBackup();
    // "C:\Mervan\RespT", the copies of a sale's responses; both levels created when missing.
    std::string PastaTefRespMervan();
    // The TEF folder of the station's kind (TIPO_TEF): "C:\Tef_Dial", "C:\CLIENT", or empty for other kinds.
    static std::string PastaTefDaEstacao();

    // The working folder without one trailing backslash; set as given.
    std::string DiretorioDeTrabalho() const;
    void DiretorioDeTrabalho(const std::string& pPasta) { FDiretorioDeTrabalho = pPasta; }
    std::string ArquivoContador() const { return DiretorioDeTrabalho() + "\\NSU.tef"; }
    std::string ArquivoMarcador() const { return DiretorioDeTrabalho() + "\\LogTransacaoTEF.tef"; }

    // The last response read by VerificaConsultaCDC was a consumer-credit consultation.
    bool EConsultaCDC() const { return FEConsultaCDC; }

    // Requests, into the folder by Tag -----------------------------------------------------------------------
    // Each writes REQ\IntPos.tmp, pauses 1 s and renames it REQ\IntPos.001 (CRT pauses 100 ms first). While the
    // manager has not taken the previous request the rename is retried every 100 ms; false when it still has
    // not after kTef_RenomearTentativasMs (nothing is sent then). Write errors raise Exception.
    [[nodiscard]] bool ADM(const std::string& ID);
    [[nodiscard]] bool CRT(const std::string& ID, const std::string& VrVenda);
    [[nodiscard]] bool CHQ(const std::string& ID, const std::string& Valor);
    [[nodiscard]] bool PRE(const std::string& ID, const std::string& Valor);
    [[nodiscard]] bool PGV(const std::string& ID);
    // A finance-company consultation: a CRT with field 501-001.
    [[nodiscard]] bool FIN(const std::string& ID, const std::string& Valor);
    // Confirmation and undo of the response of card ID (002-000 echoed only when not empty).
    [[nodiscard]] bool CNF(const std::string& ID);
    [[nodiscard]] bool NCN(const std::string& ID);

    // Response reading ---------------------------------------------------------------------------------------
    // The response: the copy of card sCartao in the response copy folder when it exists, else RESP\IntPos.001
    // of the station's kind; empty when neither exists.
    std::string ArquivoResposta(const std::string& sCartao = "");
    // The value of the first line whose code is Campo (from the 11th character, as read); empty when none.
    std::string LeCampo(const std::string& Campo, const std::string& sCartao = "");
    std::string IDdaTransacao(const std::string& sCartao = "") { return LeCampo("001-000", sCartao); }
    std::string Operacao(const std::string& sCartao = "") { return LeCampo("000-000", sCartao); }
    std::string Rede(const std::string& sCartao = "") { return LeCampo("010-000", sCartao); }
    std::string TipoTransacao(const std::string& sCartao = "") { return LeCampo("011-000", sCartao); }
    std::string NSU(const std::string& sCartao = "") { return LeCampo("012-000", sCartao); }
    std::string Finalizacao(const std::string& sCartao = "") { return LeCampo("027-000", sCartao); }
    std::string MensagemTEF(const std::string& sCartao = "") { return LeCampo("030-000", sCartao); }
    bool TemMensagemTEF(const std::string& sCartao = "") { return !MensagemTEF(sCartao).empty(); }
    // 003-000 taken literally (1050 gives 1050,00; the "C:\Tef_Dial" kind's callers divide by 100); 0 when empty.
    Currency Valor(const std::string& sCartao = "");
    // 708-000 and 709-000 in cents, as money; 0 when empty.
    Currency Troco(const std::string& sCartao = "");
    Currency Desconto(const std::string& sCartao = "");
    // 028-000; 0 when empty, EConvertError when not a number.
    int NumeroDeLinhasDoCupomTEF(const std::string& sCartao = "");
    // The values of the numbered fields pCodigo-001 .. pCodigo-<pQuantidade> without their double quotes, from
    // one read of the response.
    std::vector<std::string> LinhasNumeradas(const std::string& pCodigo, int pQuantidade,
                                             const std::string& sCartao = "");
    // Lines 029-001 .. 029-<028-000>.
    std::vector<std::string> CupomTEF(const std::string& sCartao = "");
    // EConsultaCDC := (011-000 = "39").
    void VerificaConsultaCDC();

    // Identification and pending-transaction marker ----------------------------------------------------------
    // The next id of the counter file (created holding "0"); EConvertError when it holds no whole number.
    std::string NovoID();
    // The marker: the sale number ("-1" for none) and the response's receipt line count.
    void IniciaTransacaoTEF(const std::string& NumeroDaVenda, int LinhasCupomTEF);
    void TerminaTransacaoTEF();

    // Acknowledgement, kept request and clean-up -------------------------------------------------------------
    // True when RESP\IntPos.Sts is there within 8 s (not read, not deleted).
    bool RecebeuIntPosSTS();
    bool StatusSiTef() { return RecebeuIntPosSTS(); }
    void ApagaRespostaSTS();
    // RESP\IntPos.001, RESP_Backup\IntPos.001, RESP\IntPos.Sts.
    void ApagaResposta();
    // IntPos<n>.001 for n = 1 .. iQtade in the response copy folder and in the response folder.
    void ApagaRespostaMultiplos(int iQtade);
    void ApagaRequisicao();
    // The kept request is IntPos.001 directly in the TEF folder: a confirmation or undo not acknowledged.
    // Moves REQ\IntPos.001 there, unless it is gone or one is kept already.
    void SalvaIntPos001();
    bool ExisteArquivoParaReenviar();
    // Copies the kept request over REQ\IntPos.001, then pauses 100 ms.
    void ReenviaIntPos001();
    void ApagaArquivoDeReenvio();

private:
    // The request written as the terminal's manager reads it; false when the rename gave up.
    bool Requisicao(const std::vector<std::string>& linhas, bool pausaAntes);
    // The echoes of CNF and NCN.
    bool Confirmacao(const std::string& operacao, const std::string& ID);

    std::string pasta_tef;
    std::string pasta_tefResp;
    std::string pasta_tefRespBackup;
    std::string pasta_tefRespMervan;
    std::string FDiretorioDeTrabalho = "C:";
    bool FEConsultaCDC = false;
};

// Before a new TEF operation: deletes the responses and, when a kept request exists, resends it and waits for
// its acknowledgement. True to go on (nothing kept, or resent and acknowledged: acknowledgement and kept
// request deleted). Without acknowledgement the request is deleted, the kept one stays, kTef_ErroComunicacao
// is shown (500 x 220) when pMostrar, and false: the new operation is given up.
bool Tef_ReenviarPendente(TTefDedicado& pTef, bool pMostrar);

// The manager check, in the TEF folder of the station's kind: acknowledgement, request and temporary file
// cleared, an activity request ("ATV" with pId) written, then up to 17 pauses of 500 ms for RESP\IntPos.sts;
// true when it came. Otherwise, with pMostrar, the application comes to the front and the calling form is
// disabled under the message of the kind (kinds 0 and 1 only). The files are cleared again in both cases.
bool VerificarGerenciadorTefAtivo(TForm* pForm, bool pMostrar, const std::string& pId);

// Deletes the counter file "C:\Mervan\NSU.tef" when its first line (20 characters) is not a whole number, -1
// counting as none (not for stores using the Cappta client).
void Tef_NsuArquivoConferir();

// The report of an undone transaction: the title, then "\rRede  : ", "\rNSU   : " when given and "\rValor : " with
// the amount as money when not zero.
std::string Tef_CancelamentoTexto(const std::string& titulo, const std::string& rede, const std::string& nsu,
                                  Currency valor);
// The message of a cancelled pending TEF transaction, lines joined by "\r"; valorCentesimos in hundredths.
std::string Tef_MensagemCancelada(const std::string& rede, const std::string& nsu, int64_t valorCentesimos);

// The main form's client (working folder "C:\Mervan"), made at the first call, its kind set to the station's
// at every call; without a main form the application owns it.
TTefDedicado& Tef_DedicadoDoPrincipal();

// Start-up recovery of the pending transaction of the marker -----------------------------------------------
enum class TTefPendenteAcao { Nenhuma, Confirmar, Desfazer };

// What recovery does with the response of a marker whose receipt line count is pLinhasCupom: nothing when the
// count is "0", or when the network or the NSU is empty and the completion code (027-000) too; otherwise undo
// (NCN), except when the marker's sale was saved with that card (pVendaComCartao): undoing the card of a saved
// sale would lose its money, so it is confirmed (CNF).
TTefPendenteAcao Tef_PendenteAcao(const std::string& pLinhasCupom, const std::string& pFinalizacao,
                                  const std::string& pRede, const std::string& pNsu, bool pVendaComCartao);

// True when one installment (RECE01) of the order pPedido holds the NSU pNsu in RETORNO30 (blanks and letter
// case ignored); false for an empty NSU or order, "-1" (no sale), or when the database cannot answer.
bool Tef_VendaGravadaComCartao(TIBCConnection& pConexao, const std::string& pPedido, const std::string& pNsu);

// The text with every run of 13 to 19 digits (a card number) masked but for its first six and last four, as
// the receipts and log copies must keep them.
std::string Tef_MascararCartoes(const std::string& pTexto);

} // namespace pagamentos
