// BibliotecaACBrTEFD.VendaClass.h - the state of the TEF sale that the TEF component's host keeps for one
// closing: operation number, start, status, amounts and the payments with their TEF identification. The state
// is kept in an ini file ("Venda.ini" under the work root), which carries the operation number from one run
// to the next; the table of payment codes.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <memory>
#include <string>
#include <vector>

namespace pagamentos {

// Stored by number, 0 to 6.
enum TStatusVenda { stsLivre, stsIniciada, stsEmPagamento, stsCancelada, stsAguardandoTEF, stsOperacaoTEF,
                    stsFinalizada };

// "01" "Dinheiro" ... "99" "Outros": the seven payment codes in order, and the description of a code (empty
// for any other).
struct TTipoPagamento {
    const char* Codigo;
    const char* Descricao;
};
const std::vector<TTipoPagamento>& TiposPagamento();
std::string TipoPagamentoDescricao(const std::string& pCodigo);

// One payment of the TEF sale.
class TPagamento {
public:
    TPagamento() { Clear(); }
    // Code "01", amounts and time 0, texts empty, not confirmed nor cancelled.
    void Clear();

    const std::string& TipoPagamento() const { return fTipoPagamento; }
    void TipoPagamento(const std::string& v) { fTipoPagamento = v; }
    Currency ValorPago() const { return fValorPago; }
    void ValorPago(Currency v) { fValorPago = v; }
    // When it was added.
    TDateTime Hora() const { return fHora; }
    void Hora(TDateTime v) { fHora = v; }
    // The TEF transaction number; empty for a payment that is not TEF.
    const std::string& NSU() const { return fNSU; }
    void NSU(const std::string& v) { fNSU = v; }
    const std::string& Rede() const { return fRede; }
    void Rede(const std::string& v) { fRede = v; }
    // CNPJ of the acquirer.
    const std::string& RedeCNPJ() const { return fRedeCNPJ; }
    void RedeCNPJ(const std::string& v) { fRedeCNPJ = v; }
    double Acrescimo() const { return fAcrescimo; }
    void Acrescimo(double v) { fAcrescimo = v; }
    // Discount granted and cash-back paid out by the manager.
    double Desconto() const { return fDesconto; }
    void Desconto(double v) { fDesconto = v; }
    double Saque() const { return fSaque; }
    void Saque(double v) { fSaque = v; }
    // The transaction is confirmed (or the payment is not TEF).
    bool Confirmada() const { return fConfirmada; }
    void Confirmada(bool v) { fConfirmada = v; }
    // Undone: it no longer counts.
    bool Cancelada() const { return fCancelada; }
    void Cancelada(bool v) { fCancelada = v; }

private:
    std::string fTipoPagamento, fNSU, fRede, fRedeCNPJ;
    Currency fValorPago;
    TDateTime fHora = 0;
    double fAcrescimo = 0, fDesconto = 0, fSaque = 0;
    bool fConfirmada = false, fCancelada = false;
};

// The payments in the order they were added; the list owns them.
class TListaPagamentos {
public:
    // A new payment stamped now, appended.
    TPagamento* New();
    TPagamento* Add(std::unique_ptr<TPagamento> pPagamento);
    TPagamento* Insert(int pIndice, std::unique_ptr<TPagamento> pPagamento);
    int Count() const { return int(fItens.size()); }
    TPagamento* GetObject(int pIndice) const { return fItens.at(size_t(pIndice)).get(); }
    TPagamento* operator[](int pIndice) const { return GetObject(pIndice); }
    // Replaces (and frees) the payment at the index.
    void SetObject(int pIndice, std::unique_ptr<TPagamento> pPagamento);
    void Delete(int pIndice);
    void Clear() { fItens.clear(); }

    // The first payment of that network and NSU whose value equals AValor as money (AValor to 4 decimals).
    TPagamento* AcharPagamento(const std::string& ARede, const std::string& ANSU, double AValor) const;
    TPagamento* AcharPagamento(const std::string& ARede, const std::string& ANSU, Currency AValor) const;
    // The found payment confirmed or cancelled; false when none was found.
    bool ConfirmarPagamento(const std::string& ARede, const std::string& ANSU, double AValor);
    bool CancelarPagamento(const std::string& ARede, const std::string& ANSU, double AValor);
    // The payments not cancelled, to 2 decimals.
    Currency TotalPago() const;

private:
    std::vector<std::unique_ptr<TPagamento>> fItens;
};

class TVenda {
public:
    // Empty state bound to the file (a Windows path).
    explicit TVenda(const std::string& ArqVenda);
    // "C:\Mervan\Venda.ini": the program's own folder cannot be written, the work root can.
    static std::string ArquivoPadrao();

    // Operation 0, stsLivre, start and amounts 0, no payments.
    void Clear();
    // The whole state as the file, replacing it (written whole or not at all); Exception when it cannot be.
    void Gravar();
    // The state from the file; a missing file reads as empty and every key takes its default.
    void Ler();

    const std::string& ArqVenda() const { return fArqVenda; }
    int NumOperacao() const { return fNumOperacao; }
    void NumOperacao(int v) { fNumOperacao = v; }
    TDateTime DHInicio() const { return fDHInicio; }
    void DHInicio(TDateTime v) { fDHInicio = v; }
    TStatusVenda Status() const { return fStatus; }
    void Status(TStatusVenda v) { fStatus = v; }
    // The amount to pay, from the closing screen.
    Currency ValorInicial() const { return fValorInicial; }
    void ValorInicial(Currency v) { fValorInicial = v; }
    // Grown by the manager's discounts; by what it approves above the amount asked.
    Currency TotalDesconto() const { return fTotalDesconto; }
    void TotalDesconto(Currency v) { fTotalDesconto = v; }
    Currency TotalAcrescimo() const { return fTotalAcrescimo; }
    void TotalAcrescimo(Currency v) { fTotalAcrescimo = v; }
    // ValorInicial - TotalDesconto + TotalAcrescimo.
    Currency TotalVenda() const { return fValorInicial - fTotalDesconto + fTotalAcrescimo; }
    TListaPagamentos& Pagamentos() { return fPagamentos; }
    const TListaPagamentos& Pagamentos() const { return fPagamentos; }
    Currency TotalPago() const { return fPagamentos.TotalPago(); }
    // Negative while not paid.
    Currency Troco() const { return TotalPago() - TotalVenda(); }

private:
    std::string fArqVenda;
    int fNumOperacao = 0;
    TDateTime fDHInicio = 0;
    TStatusVenda fStatus = stsLivre;
    Currency fValorInicial, fTotalDesconto, fTotalAcrescimo;
    TListaPagamentos fPagamentos;
};

} // namespace pagamentos
