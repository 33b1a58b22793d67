// uAutoEscolaAlunos.h - the driving school's students: the search options and condition, the query of the lessons
// and exams each student bought and booked per vehicle type, and the four student tables of the booking screen.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace encomendas {

// One item of the search combo box.
struct TAutoEscolaFiltroOpcao {
    std::string Caption;  // "Código", "Nome", "CPF"
    std::string Alias;    // "c"
    std::string Campo;    // CodClie, Nome, Cpf
    int Tamanho = 0;
    bool ApenasNumero = false;
    bool Aproximado = false;
};
const std::vector<TAutoEscolaFiltroOpcao>& AutoEscolaAlunos_Opcoes();
// The option preselected when the list is shown: the third of three, the second of two, the first of one.
int AutoEscolaAlunos_OpcaoInicial(int pQtOpcoes);

// Empty when the value may be searched; else the system's message.
std::string AutoEscolaAlunos_Validar(const TAutoEscolaFiltroOpcao& pOpcao, const std::string& pValor);
// "c.Campo like :<pNome>" (a "Nome" search escapes "%" and "_") while the typed value is shorter than the
// option's size, else "c.Campo = :<pNome>" with the value cut to it; the value is bound into pParametros. A
// "Código" value is left-padded with zeros to its size.
std::string AutoEscolaAlunos_Condicao(const TAutoEscolaFiltroOpcao& pOpcao, const std::string& pValor,
                                      bool pAproximada, const std::string& pNome,
                                      core::TSqlParametros& pParametros);

// One bought lesson or exam item of a student with its bookings.
struct TAutoEscolaAlunoLinha {
    std::string CodClie, Nome, Cpf, Tele, Tele2, Tele3;
    std::string TipoItem;  // "82" lesson, "83" exam
    int TVeiculo = 0;
    std::string Pedido, CodProd, Numero, Descr;
    int Marcadas = 0, NaoMarcadas = 0, Total = 0;
    // The bookings of the item joined with ";" (dates as "dd.mm.yyyy").
    std::string ListaVendedor, ListaPlaca, ListaData, ListaHora, ListaObs;
};

// The student query of the condition; false when it failed (reported by the core SQL routines). A product whose
// vehicle type after "82."/"83." is not a number is left out.
bool AutoEscolaAlunos_Ler(TIBCConnection& pConexao, const TAutoEscolaFiltroOpcao& pOpcao, const std::string& pValor,
                          bool pAproximada, std::vector<TAutoEscolaAlunoLinha>& pLinhas);

// The student side of the screen (and the exam table of the booking dialog).
struct TAutoEscolaTabelas {
    TVirtualTable& cdsClie01;
    TVirtualTable& cdsClie01Atividade;
    TVirtualTable& cdsClie01AtividadeDetalhado;
    TVirtualTable& cdsClie01AutoEscolaExameDetalhe;
    TVirtualTable& cdsTipoVeiculo;  // TVeiculo, Nome
};
// The fields of each table, opened empty.
void AutoEscolaClie01_Criar(TVirtualTable& pTabela);
void AutoEscolaAtividade_Criar(TVirtualTable& pTabela);
void AutoEscolaAtividadeDetalhado_Criar(TVirtualTable& pTabela);
void AutoEscolaExameDetalhe_Criar(TVirtualTable& pTabela);
void AutoEscolaTabelas_Criar(TAutoEscolaTabelas& pTabelas);
void AutoEscolaTabelas_Esvaziar(TAutoEscolaTabelas& pTabelas);
// Replaces the student side with the rows read; the first student current.
void AutoEscolaAlunos_Carregar(const std::vector<TAutoEscolaAlunoLinha>& pLinhas, TAutoEscolaTabelas& pTabelas);

// The exam of the current activity row may be booked: an exam bought and no lesson of that type left unbooked.
bool AutoEscola_ExamePodeMarcar(TDataSet& pAtividade);
// The exam table's filter for the current activity row, "(1<>1)" without one.
std::string AutoEscola_ExameFiltro(TDataSet& pAtividade);

// An exam booked or cancelled in the dialog, applied to the screen's exam table and the activity's counters.
struct TExameAplicar {
    std::string CodClie, Pedido, CodProd, Numero;
    TDateTime Data = 0;  // 0: no date
    std::string Hora, Obs;
};
// False when the exam row is not in the table (nothing applied).
bool AutoEscola_ExameMarcacaoAplicar(const TExameAplicar& pExame, TDataSet& pExames, TDataSet& pAtividade);

} // namespace encomendas
