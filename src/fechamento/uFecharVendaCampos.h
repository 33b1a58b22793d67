// uFecharVendaCampos.h - the fields of the sale-closing screen as values: the totals, the customer, seller and
// condition looked up by their codes, and the checks of the fields before a sale is saved. No widget.
#pragma once
#include "cadastros/Biblioteca.Classes.Cond01.h"
#include "fechamento/uFecharVendaConfirmar.h"
#include "plataforma/dados/ibc.h"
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
