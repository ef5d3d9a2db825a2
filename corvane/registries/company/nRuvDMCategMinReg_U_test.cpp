#include "nRuvDMCategMinReg_U.h"

#include <gtest/gtest.h>

#include "nAcoesMenuTeste_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCategMinReg_U_test {

using namespace fw;
namespace {

// The regional minimum wages, INSS classes, RAT surcharges, fixed-term facts
// and value ranges in the menu (the FPAS actions follow a host switch: their
// own test).
TEST(CadastrosDeValoresMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  ConferirAcoes({
      {"TnRuvDMCategMinReg", "01 Cadastros\\020 Valores", "Categoria Salário Mínimo Regional", 60, true, ""},
      {"TnRuvDCCategMinReg", "01 Cadastros\\00 Consultas\\020 Valores", "Categoria do Salário Mínimo Regional", 50,
       false, ""},
      {"TnRuvDMSalarioMinReg", "01 Cadastros\\020 Valores", "Salário Mínimo Regional", 0, true,
       "actTnRuvDMCategMinReg"},
      {"TnRuvDCSalarioMinReg", "01 Cadastros\\00 Consultas\\020 Valores", "Salário Mínimo Regional", 0, false, ""},
      {"TnRuvDMAliquotaINSS", "01 Cadastros\\020 Valores", "Alíquotas INSS", 40, true, ""},
      {"TnRuvDCAliquotaINSS", "01 Cadastros\\00 Consultas\\020 Valores", "Alíquota do INSS", 20, false, ""},
      {"TnRuvDMAcrescimoSAT", "01 Cadastros\\020 Valores", "Acréscimo RAT", 10, true, ""},
      {"TnRuvDCAcrescimoSAT", "01 Cadastros\\00 Consultas\\020 Valores", "Acréscimo Seguro Acidente Trabalho", 10,
       false, ""},
      {"TnRuvDMTipoFatoPrazoDeterminado", "01 Cadastros\\060 Outros", "Fatos - Prazo determinado", 90, true, ""},
      {"TnRuvDCTipoFatoPrazoDeterminado", "01 Cadastros\\00 Consultas\\060 Outros", "Fatos - Prazo determinado", 90,
       false, ""},
      {"TnRuvDMFaixaValorAdicional", "01 Cadastros\\040 Sindicatos", "Faixas de Valores para Adicionais", 110, true,
       ""},
      {"TnRuvDCFaixaValorAdicional", "01 Cadastros\\00 Consultas\\035 Sindicatos", "Faixas de Valores para Adicionais",
       100, false, ""},
      {"TnRuvDMFaixaValorAdicionalHist", "01 Cadastros\\035 Sindicatos", "Vigência", 100, true,
       "actTnRuvDMFaixaValorAdicional"},
      {"TnRuvDCFaixaValorAdicionalHist", "01 Cadastros\\00 Consultas\\035 Sindicatos", "Vigência", 100, false, ""},
      {"TnRuvDMFaixaValorAdicionalItem", "01 Cadastros\\035 Sindicatos", "Faixa de Valores", 100, true,
       "actTnRuvDMFaixaValorAdicional"},
      {"TnRuvDCFaixaValorAdicionalItem", "01 Cadastros\\00 Consultas\\035 Sindicatos", "Faixa de Valores", 100, false,
       ""},
  });
}

}  // namespace
}  // namespace nRuvDMCategMinReg_U_test
}  // namespace corvane
