// uFecharVendaCamposMontar.h - the controls the full closing adds to its field group when the screen is made: the
// technician's search button, the loyalty and pin-pad CPF buttons, the hidden bonus box and the granted credit
// below the customer's buttons; the discount/surcharge switch, the percentage button, the marketing campaign list
// with its minimum sale and discount, the fiscal-menu link and the rental panel's address button and limits. The
// screen's controls are taken by reference: the ones made here come back through them; the screen wires their
// events (only the granted credit's showing itself is set here).
#pragma once
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"

namespace fechamento {

// The seller, technician and customer part.
struct TFecharVendaCamposMontagem {
    TPanel& Grupo;          // the field group
    TWinControl& Direita;   // the customer buttons' column
    TEdit& RespTecnico;
    TEdit& CodClie;
    TEdit& NumNota;
    TBitBtn*& BtnRespTecnico;
    TBitBtn*& Fidelidade;
    TBitBtn*& TefObtemCpf;
    TCurrencyEdit*& VlBonus;
    TLabel*& VlConcedidoRotulo;
    TCurrencyEdit*& VlConcedido;
};
// The buttons made (not stops of the Tab chain), the bonus box hidden and off, the granted credit hidden (shown
// while it holds a value above 0), the customer code to 14 characters and the note number to 9.
void FecharVendaCampos_Montar(const TFecharVendaCamposMontagem& m);

// The discount, campaign, fiscal-menu and rental part.
struct TFecharVendaDescontoMontagem {
    TPanel& Grupo;          // the field group
    TPanel& EdDesconto;     // the discount box's panel
    TPanel& Campanha;       // the campaign panel
    TPanel& Botoes;         // the buttons' panel
    TPanel& Locacao;        // the rental panel
    TEdit &EntrEndereco, &EntrContato, &EntrFone;
    TCurrencyEdit &EntrTaxaEntrega, &TaxaEntrega;
    TRadioGroup*& AcrecimoDesconto;
    TBitBtn*& DescPercParaValor;
    TDBGrid*& CampanhaGrade;
    TCurrencyEdit*& CampanhaVlVendaMin;
    TCurrencyEdit*& CampanhaDesconto;
    TLabel*& MenuFiscal;
    TSpeedButton*& EnderecoCliente;
};
// The switch on "Desconto" and hidden, the campaign list of one column ("Canal de Marketing") that Tab leaves, the
// fiscal-menu link hidden, the rental fields' limits (address and contact 50, phone 11) and the fees computed,
// never typed.
void FecharVendaDesconto_Montar(const TFecharVendaDescontoMontagem& m);

// The search and registration buttons whose hints are shown.
struct TFecharVendaDicas {
    TBitBtn &Vendedor, &Cliente, &Condicao, &Cadastro, &Saldo;
};
// "Pesquisar 'Vendedor'", "Pesquisar 'Cliente'", "Pesquisar 'Condição de pagto'", "Cadastro de 'Cliente'" and the
// balance button's: the CRM program's when it is configured, else the Giver balance query's.
void FecharVenda_DicasDosBotoes(const TFecharVendaDicas& b, bool pCrmBonus);

} // namespace fechamento
