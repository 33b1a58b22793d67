// uFecharVendaCampos.h - the fields of the sale-closing screen as values: the totals, the customer, seller and
// condition looked up by their codes, and the checks of the fields before a sale is saved. No widget.
#pragma once
#include "cadastros/Biblioteca.Classes.Cond01.h"
#include "fechamento/uFecharVendaConfirmar.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Classes.h"
#include "shell/uDMMaster.h"
#include <string>

namespace fechamento {

// Gross, discount (a surcharge adds), freight, net, paid and change; money to cents, ties to even.
struct TFecharVendaTotais {
    Currency Bruto, Desconto, Frete, Liquido, Pago, Troco;
    bool Acrescimo = false;
    Currency Abatimentos;  // applied credits and the marketing discount
};
// Net := gross − discount + freight − abatements (surcharge: + discount); change := paid − net.
void Totais_Calcular(TFecharVendaTotais& t);

// The customer resolved by its code.
struct TFecharVendaCliente {
    std::string CodClie, Nome, Cpf, Cnpj, Inscr, UF, Fone, Fone2, Fone3, Email, Cidade, Cep, Endereco, Bairro;
    // The rest of the snapshot the closing reads (phones and CEP above stay as stored).
    std::string Parente2 = "N", Nasc, Ident, OrgExp, CartFidel, Sigla;
    std::string Condicao;  // the customer's own payment condition
    Currency Limite, VlConcedido;
    bool Funcionario = false;
    // The CNPJ when the customer has one, else the CPF (digits only).
    std::string CnpjCpf() const;
};
// The code as stored: an all-digit code padded with zeros to 6 characters.
std::string Cliente_Codigo(const std::string& pDigitado);
// The CLIE01 row of the code; false when there is none.
bool Cliente_Ler(TIBCQuery& pQuery, const std::string& pCodigo, TFecharVendaCliente& pCliente);

// A seller's code as stored (all digits: 4 characters) and its name in VEND01; false when there is none.
std::string Vendedor_Codigo(const std::string& pDigitado);
bool Vendedor_Ler(TIBCQuery& pQuery, const std::string& pCodigo, std::string& pNome, Currency& pComissao);

// A condition of the area shown at the till (the main data module's condition list); false when there is none.
bool Condicao_Ler(shell::TDMMaster& pDm, const std::string& pArea, const std::string& pCondicao,
                  cadastros::TCond01& pCond);
// The only condition of the area shown at the till; false when there are none or several.
bool Condicao_Unica(shell::TDMMaster& pDm, const std::string& pArea, cadastros::TCond01& pCond);

// What the full closing screen keeps of the sale beside its controls: what the callers hand in and what one
// opening holds while the cashier fills the fields.
struct TFecharVendaCamposEstado {
    // ---- handed in by the callers
    std::string pForm_TipoTela, vNF;
    int vOperador_Tmp = 0;
    Currency TotalCupomTmp;
    std::string vCodUsuario_Desconto, vNumNota;
    int vPedi01IdTab = 0;
    // The sales screen's sale of this showing; the order an OK saved whose document did not come out, and the
    // sale it belongs to: shown again for that sale, the closing issues the order's owed document, saving and
    // charging nothing again.
    int vVendaSerie = 0, vPedidoGravadoVenda = 0;
    std::string vPedidoGravado;
    Currency vConv_SomaDesc, vConv_TDesconto, vConv_TPrecoClienteAVista, vConv_TPrecoClienteAReceber,
        vConv_TSubsidio, vConv_TReenbolso;
    Currency vFrenteDeCaixaDescCampEmProm_Tipo_Desconto;
    Currency vTotalVlBonusPoProd01;

    // ---- state of one opening
    bool vFrmEncomendas_CalcDesconto = false;
    std::string vLblAcrecDesc = "Desconto";
    int vCliePromoCampanhaId = -1, vCliePromoId = -1, vClie01PromoCart_PromoId = -1;
    Currency vCliePromoCampanhaDesc;
    std::string vClie01PromoCart_CartNro;
    std::string vEdtCodClieOld, vEdtCodCondicaoOld;
    double vCond01Percentual = 0;
    int vCond01Pagto = 0;
    cadastros::TCond01 vTmpCond01;
    bool vCrediarioPodeVender = true;
    std::string vCrediariolistCampoBranco;
    bool vFidelidadeBonusRecuperado = false;
    TDateTime vPedi01Data = 0;
    bool vPedi01IsEmpty = true;
    bool vRespTecnicoObrigatorio = false;
    Currency vVlConcedidoDisponivel_ValorAuto, vCreditoTrocaDesconto, vCreditoTrocaDocumento, vTmpVlConcedido;
    std::string sTipoDoc, vMsgECF_MovDeOlhoNoImposto, vedCliente_atual;
    int vFormaDePagtoIndex_Old = -1;
    std::string vCodCondicao_Old;
    Currency vDesconto_Old;
    TFecharVendaCliente vTmpClie01;
    Currency vVend01Comissao;
    TFecharVendaDocumentos vDocumentos;
    // The campaigns of the sale: Id, Nome, VlVendaMin, Tipo, Desconto; the first row "Nenhuma campanha".
    TVirtualTable cdsClie01Promo_TipoM;
    // Copies of the sale's items and installments in the sales screen's coupon layouts, for the fiscal printer's
    // coupon and the document builders.
    TVirtualTable vTmpMovi01, vTmpRece01;
    // The money of the screen kept beside its fields.
    Currency vBrutoComDiariaMaisTaxas, vOldValorNumerico, TotalDoDescUsuarioMax;

    // A new showing: no campaign, card or recovered bonus of the previous sale, the discount not yet computed.
    void Abrir();
    // The customer taken: its snapshot, its store-credit completeness and its granted credit; no automatic
    // granted credit yet.
    void ClienteTomar(const TFecharVendaCliente& pCliente);
    // The customer let go; pCodigoENome also its code and name (the fields' old values with them).
    void ClienteSoltar(bool pCodigoENome);
};

// What the field checks read of the screen.
struct TFecharVendaCamposValores {
    bool RespTecnicoObrigatorio = false;
    std::string RespTecnico;
    std::string TipoTelaChamador;  // the caller's screen kind
    std::string Documento;         // the document's description as chosen
    TFecharVendaTotais Totais;
    bool VrPagoVazio = false;
    std::string CodCondicao, Condicao;  // code and description
    std::string CodClie, ClienteNome;
    bool VendedorVisivel = true;
    std::string VendedorNome;
    std::string CnpjCpf;  // the customer's CPF or CNPJ, empty without one
    bool ObrigarCpf = false, AutoEscola = false;  // Clie01_ObrigarCpf, a driving-school business
    bool PossuiIF = false;                        // the station has a fiscal printer
    std::string Area;                             // the sale's area
    int TpDoc = -1;                               // the chosen document's TP_DOC, -1 when not in the list
    Currency VlConcedidoAuto, VlConcedidoCliente;  // granted credit applied automatically, the customer's
    double TrocaVolumes = 0;                      // returned items in the sale
    // The rental hand-over: the screen's own kind, the event dates as typed (0 when blank or no day), the
    // working date and the km.
    std::string TipoTela;
    std::string DataEventoIniTexto, DataEventoFimTexto;
    TDateTime DataEventoIni = 0, DataEventoFim = 0, DataHoje = 0;
    Currency EntrKm;
};
// The checks in their order; a failure answers its message and field (Totais' paid value and change may be set).
// A failure without a text is the CPF/CNPJ check's, which the caller runs again with its own message.
TFecharVendaAviso Campos_Validar(TFecharVendaCamposValores& v);

// Keys of the code fields: the ASCII letters are refused.
bool Campos_TeclaDeCodigo(Char pTecla);
// Keys of the discount and freight fields: digits, ",", "-" (not on the simplified screen), Backspace and Enter
// (and Tab, which moves to the next field).
bool Campos_TeclaDeValor(Char pTecla, bool pTelaSimplificada);

} // namespace fechamento
