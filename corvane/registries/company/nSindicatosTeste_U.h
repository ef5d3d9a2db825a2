#pragma once
// The union registries' tests (tests only) on the module fixture: the union
// tables start empty, company 1 is selected, and the seeds the cases share.
#include <string>

#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane::teste {

class TnTesteSindicatos : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    bookkeeping::teste::GarantirTabelasTransacao();  // the eSocial check of the union's save reads them
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"SINDICATO", "SINDICATOEMPRESA", "SINDNORMATIVO", "NORMATIVODET", "SINDSELECAO", "SINDAVISO",
              "SINDEXCECAOMEDIA", "SINDEXCECAOMEDIADET", "SINDEXCECAOMEDIAEVENTO", "SINDCONVENCAO", "SINDCONTRIB",
              "SINDFERIASAMPLIADA", "SINDFERIASAMPLIADADET", "SINDDISSIDIO", "SELECAO"});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }

  void Sindicato(int codigo, const char* nome = "Sindicato", const char* patronal = "0") {
    Semear("SINDICATO", {{"CODIGOSIND", codigo}, {"NOMESIND", nome}, {"DATAINICIAL", fw::teste::Data("01/01/2024")},
                         {"SIGLASIND", "S"}, {"TIPOENTID", 1}, {"INSCRFEDERAL", "11.222.333/0001-81"},
                         {"PATRONAL", patronal}});
  }
  void Selecao(int codigo, int tipo) {
    Semear("SELECAO", {{"CODIGOSELECAO", codigo}, {"DESCRSELECAO", "Seleção " + std::to_string(codigo)},
                       {"TIPOSELECAO", tipo}});
  }
};

}  // namespace corvane::teste
