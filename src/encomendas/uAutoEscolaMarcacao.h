// uAutoEscolaMarcacao.h - writing a lesson slot of an instructor's agenda and a student's practical exam, each in
// one transaction; a slot is written only while it still holds what the booking dialog showed.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include <string>

namespace encomendas {

// One row of Cad_VeiculoAgenda: instructor, date and lesson number are its key; empty texts are stored as null.
struct TAulaSlot {
    std::string Vendedor;
    TDateTime Data = 0;
    int Aula = 0;
    std::string Hora;  // "hh:mm"
    std::string Placa, Pedido, CodClie, CodProd, Numero, Obs;
    int Cod_Usr = 0;
};
// Neither a student nor an observation.
bool AulaSlot_Livre(const TAulaSlot& pSlot);

enum class TAulaOperacao { Nenhuma, NaoHaveraAula, Marcar, Desmarcar };

// Which operations the dialog offers for a slot.
struct TAulaOperacoes {
    bool Marcar = false, NaoHaveraAula = false, Desmarcar = false;
    TAulaOperacao Inicial = TAulaOperacao::Nenhuma;  // the first offered of Marcar, Desmarcar, Não haverá aula
};
// pItemComSaldo: the screen has a current lesson item with lessons left to book.
TAulaOperacoes AulaOperacoes_Oferecidas(const TAulaSlot& pSlot, bool pItemComSaldo);

enum class TMarcacaoResultado { Gravada, Alterada, Falhou };
struct TMarcacaoResposta {
    TMarcacaoResultado Resultado = TMarcacaoResultado::Falhou;
    // Alterada: the message to show; Falhou: already shown by the core SQL routines.
    std::string Mensagem;
};

// The slot as the operation leaves it (student, order, item and plate emptied by Desmarcar and Não haverá aula,
// the observation by Desmarcar), written by the user pCodUsr.
TAulaSlot AulaSlot_Aplicar(const TAulaSlot& pSlot, TAulaOperacao pOperacao, int pCodUsr);

// Writes pGravar (the slot as AulaSlot_Aplicar left it) in one transaction, checked there against the stored slot:
// Marcar and Não haverá aula only on a slot still free, Desmarcar only on the booking pMostrado shows. A slot
// changed meanwhile answers Alterada and nothing is written; a failing write rolls back and answers Falhou.
TMarcacaoResposta AulaMarcacao_Gravar(TIBCConnection& pConexao, TAulaOperacao pOperacao, const TAulaSlot& pMostrado,
                                      const TAulaSlot& pGravar);

// One row of Clie01AutoEscolaExame: student, order, product and item number are its key.
struct TExameMarcacao {
    std::string CodClie, Pedido, CodProd, Numero;
    int TVeiculo = 0;
    TDateTime Data = 0;
    std::string Hora, Obs;
    int Cod_Usr = 0;
};
// Marcar writes the exam's date, time and observation (one row per exam item); Desmarcar deletes the row.
TMarcacaoResposta ExameMarcacao_Gravar(TIBCConnection& pConexao, TAulaOperacao pOperacao,
                                       const TExameMarcacao& pExame);

} // namespace encomendas
