// bibliotecaTEF.Classes.h - the result of one TEF operation, whatever the provider (file-exchange manager, the
// TEF component or the Cappta client), and the list of the results of one sale (one per card or cheque).
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Classes.h"
#include <memory>
#include <string>
#include <vector>

namespace pagamentos {

// Kind of TEF operation (ordinals 0 to 3).
enum TFrmFuncoesTEF_Tela { tTefAdm, tTefCrt, tTefChq, tTefNda };

class TTefResp {
public:
    TTefResp() = default;
    TTefResp(const TTefResp&) = delete;
    TTefResp& operator=(const TTefResp&) = delete;

    // File-exchange request id (counter value); empty for the other providers.
    const std::string& getId() const { return fId; }
    void setId(const std::string& v) { fId = v; }
    // Ordinal of this card or cheque within the sale (1, 2, ...); 0 outside a sale.
    int getIContCartao() const { return fIContCartao; }
    void setIContCartao(int v) { fIContCartao = v; }
    // The operation failed or was abandoned.
    bool getErro() const { return fErro; }
    void setErro(bool v) { fErro = v; }
    TFrmFuncoesTEF_Tela getOperacao() const { return fOperacao; }
    void setOperacao(TFrmFuncoesTEF_Tela v) { fOperacao = v; }
    const std::string& getPedido() const { return fPedido; }
    void setPedido(const std::string& v) { fPedido = v; }
    const std::string& getParcela() const { return fParcela; }
    void setParcela(const std::string& v) { fParcela = v; }
    const std::string& getTipoDocDescricao() const { return fTipoDocDescricao; }
    void setTipoDocDescricao(const std::string& v) { fTipoDocDescricao = v; }
    Currency getValor() const { return fValor; }
    void setValor(Currency v) { fValor = v; }
    Currency getTroco() const { return fTroco; }
    void setTroco(Currency v) { fTroco = v; }
    Currency getDesconto() const { return fDesconto; }
    void setDesconto(Currency v) { fDesconto = v; }
    // Last four digits of the card number; empty when the provider gave none.
    const std::string& getNDoc() const { return fNDoc; }
    void setNDoc(const std::string& v) { fNDoc = v; }
    // "10" credit in one payment, "11" credit in installments, "20" debit, "00" administrative function...
    const std::string& getTipoDaTransacao() const { return fTipoDaTransacao; }
    void setTipoDaTransacao(const std::string& v) { fTipoDaTransacao = v; }
    const std::string& getNomeAdquirente() const { return fNomeAdquirente; }
    void setNomeAdquirente(const std::string& v) { fNomeAdquirente = v; }
    const std::string& getNomeBandeiraCartao() const { return fNomeBandeiraCartao; }
    void setNomeBandeiraCartao(const std::string& v) { fNomeBandeiraCartao = v; }
    const std::string& getNumeroControle() const { return fNumeroControle; }
    void setNumeroControle(const std::string& v) { fNumeroControle = v; }
    const std::string& getNsu() const { return fNsu; }
    void setNsu(const std::string& v) { fNsu = v; }
    int getQuantidadeDeParcelas() const { return fQuantidadeDeParcelas; }
    void setQuantidadeDeParcelas(int v) { fQuantidadeDeParcelas = v; }
    const std::string& getMensagemTEF() const { return fMensagemTEF; }
    void setMensagemTEF(const std::string& v) { fMensagemTEF = v; }
    // The transaction was undone or must be undone.
    bool getTransacaoCancelada() const { return fTransacaoCancelada; }
    void setTransacaoCancelada(bool v) { fTransacaoCancelada = v; }

    // Receipt lines to print, and the compact receipt.
    const TStrings& getCupom() const { return fCupom; }
    const TStrings& getCupomCompactado() const { return fCupomCompactado; }
    // A compact receipt was given (not only blanks).
    bool getCupomCompactadoExiste() const { return fCupomCompactadoExiste; }

    // The receipt becomes the lines of the text (split at line breaks).
    void setCupom(const std::string& pCupom);
    // The same for the compact receipt; it "exists" when the text has more than blanks and control characters.
    void setCupomCompactado(const std::string& pCupomCompactado);
    int getNumeroDeLinhasDoCupomTEF() const { return fCupom.Count(); }
    bool getTemMensagemTEF() const { return !fMensagemTEF.empty(); }

private:
    std::string fId;
    int fIContCartao = 0;
    bool fErro = false;
    TFrmFuncoesTEF_Tela fOperacao = tTefNda;
    std::string fPedido;
    std::string fParcela;
    std::string fTipoDocDescricao;
    Currency fValor;
    Currency fTroco;
    Currency fDesconto;
    std::string fNDoc;
    std::string fTipoDaTransacao;
    std::string fNomeAdquirente;
    std::string fNomeBandeiraCartao;
    std::string fNumeroControle;
    std::string fNsu;
    int fQuantidadeDeParcelas = 0;
    bool fCupomCompactadoExiste = false;
    TStrings fCupom;
    TStrings fCupomCompactado;
    std::string fMensagemTEF;
    bool fTransacaoCancelada = false;
};

// The responses of one sale; the list owns them.
class TListaTefResp {
public:
    TListaTefResp() = default;
    TListaTefResp(const TListaTefResp&) = delete;
    TListaTefResp& operator=(const TListaTefResp&) = delete;

    // From now on the list owns the response; always true.
    bool Adicionar(TTefResp* pResp);
    bool Adicionar(std::unique_ptr<TTefResp> pResp);
    int Count() const { return int(FListaTefResp.size()); }
    // The i-th response (from 0).
    TTefResp* Resp(int i) const { return FListaTefResp.at(size_t(i)).get(); }
    const std::vector<std::unique_ptr<TTefResp>>& Lista() const { return FListaTefResp; }

private:
    std::vector<std::unique_ptr<TTefResp>> FListaTefResp;
};

} // namespace pagamentos
