#pragma once
// The scale and timetable registries' tests (tests only) on the module
// fixture: their tables start empty (the demo rows deleted), company 1 is
// selected.
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {

class TnTesteHorarios : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    bookkeeping::teste::GarantirTabelasTransacao();  // the eSocial checks of the saves read them
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FUNCESCALA", "ESCALAEMPRESA", "ESCALADETALHE", "ESCALA", "HORARIOEMPRESA", "HORARIODETALHE", "HORARIO",
              "ESOCIALCFG", "ESOCIALTRANSACAO"});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }

  void NovoHorario(int codigo, int tipo = 1, const char* intraJornada = "0") {
    Semear("HORARIO", {{"CODIGOHORARIO", codigo},
                       {"DATAINICIAL", fw::teste::Data("01/01/2000")},
                       {"DESCRHORARIO", "Horário " + std::to_string(codigo)},
                       {"TIPOHORARIO", tipo},
                       {"INTRAJORNADA", intraJornada}});
  }
  void NovoIntervalo(int horario, int seq, int entrada, int saida) {
    Semear("HORARIODETALHE", {{"CODIGOHORARIO", horario},
                              {"SEQ", seq},
                              {"DATAINICIAL", fw::teste::Data("01/01/2000")},
                              {"HORAENTRADA", entrada},
                              {"HORASAIDA", saida},
                              {"NUMEROHORAS", 0}});
  }
  void NovaEscala(int codigo, std::int64_t cargaMensal = 13200) {
    Semear("ESCALA", {{"CODIGOESCALA", codigo},
                      {"DESCRESCALA", "Escala " + std::to_string(codigo)},
                      {"TURNO", 2},
                      {"CARGAHORMENSAL", cargaMensal},
                      {"CARGAHORSEMANAL", cargaMensal / 5},
                      {"TABELAFERIADO", 2}});
  }
};

}  // namespace corvane::teste
