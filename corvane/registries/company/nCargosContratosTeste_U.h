#pragma once
// The job-title and contract-type registries' tests (tests only) on the
// module fixture: the tables they read and write start empty (the demo
// rows of them deleted), company 1 is selected, and a few seeds.
#include <map>
#include <string>

#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {

class TnTesteCargosContratos : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    bookkeeping::teste::GarantirTabelasTransacao();  // the eSocial checks of the saves read them
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"CBO", "CARGO", "CARGOLEI", "FUNCAO", "CARGOEMPRESA", "FUNCAOEMPRESA", "TIPOCONTRATO",
              "TIPOCONTRATOEMPRESA", "FUNCCARGO", "FUNCCONTRATO", "ALTERACAOSEFIP", "SELECAO", "ESOCIALCFG",
              "ESOCIALTRANSACAO", "ESOCIALDADOS", "ESOCIALXML", "ESOCIALDADOSS1030", "ESOCIALDADOSS1040"});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }

  // A contract of company 1 whose job-title history holds the job from the date.
  void ContratoComCargo(int contrato, int cargo, const char* data, const char* dataDem = nullptr, int funcao = 0) {
    std::map<std::string, fw::TnValor> contratoDe{{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}};
    if (dataDem) contratoDe.emplace("DATADEM", fw::teste::Data(dataDem));
    Semear("FUNCCONTRATO", contratoDe);
    HistoricoCargo(contrato, cargo, data, funcao);
  }
  void HistoricoCargo(int contrato, int cargo, const char* data, int funcao = 0) {
    Semear("FUNCCARGO", {{"CODIGOEMPRESA", 1},
                         {"CODIGOFUNCCONTR", contrato},
                         {"DATAINICIAL", fw::teste::Data(data)},
                         {"CODIGOCARGO", cargo},
                         {"CODIGOFUNCAO", funcao}});
  }
  void NovoCargo(int codigo, const char* cbo94) {
    std::map<std::string, fw::TnValor> cargo{{"CODIGOCARGO", codigo},
                                         {"DATAINICIAL", fw::teste::Data("01/01/2024")},
                                         {"DESCRCARGO", "Cargo " + std::to_string(codigo)},
                                         {"CBO", "411005"}};
    if (cbo94) cargo.emplace("CBO94", cbo94);
    Semear("CARGO", cargo);
  }
};

}  // namespace corvane::teste
