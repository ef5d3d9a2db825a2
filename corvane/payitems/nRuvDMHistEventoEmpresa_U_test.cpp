#include "nRuvDMHistEventoEmpresa_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasEventoEmpresa_U.h"

namespace corvane {
namespace nRuvDMHistEventoEmpresa_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

// The company history of the demo company's period 1 (March 2025).
class HistEventoEmpresaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    SelecionarDemo();
    Esvaziar({"HISTEVENTOEMPRESA"});
    Semear("EVENTO", {{"CODIGOEVENTO", 4999}, {"DESCREVENTO", "Por valor"}, {"CODIGOPROCED", 3},
                      {"REFEREVENTO", 2}, {"CODIGOESTRUT", "01.03"}});
  }
  void Guardado(int periodo, int seq, int evento) {
    Semear("HISTEVENTOEMPRESA", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"SEQ", seq},
                                 {"CODIGOEVENTO", evento}, {"REFEREVENTO", TnDecimal()},
                                 {"VALOREVENTO", TnDecimal(50)}});
  }
  TnDMClientDataSet& Modulo() { return Abrir("TnRuvDMHistEventoEmpresa"); }
  static std::string Salvar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
};

// One row of an item per period, an import as well; another period's row,
// or the row itself edited, does not count.
TEST_P(HistEventoEmpresaTeste, EventoUmaVezPorPeriodo) {
  Guardado(2, 1, 4999);
  const std::string repetido = std::string("CODIGOEVENTO: ") + kMsgEventoJaNoPeriodo;
  auto& dm = Modulo();
  EXPECT_EQ(Salvar(dm, {{"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "10"}}), "");
  EXPECT_EQ(Salvar(dm, {{"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "20"}}), repetido);
  dm.SetImportacao(true);
  EXPECT_EQ(Salvar(dm, {{"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "20"}}), repetido);
  dm.SetImportacao(false);
  dm.nClientDataSet().First();
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "VALOREVENTO", "30");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM HISTEVENTOEMPRESA "
                   "ORDER BY CODIGOPERCALCULO"),
            "1,4999,0.00,30.00;2,4999,0.00,50.00;");
}

// A labour-hire company (type 1) is left out of the lookup and refused when
// typed, on the screen and in an import; a works company is taken.
TEST_P(HistEventoEmpresaTeste, OutraEmpresaDeLocacaoRecusada) {
  for (const auto& [codigo, tipo] : {std::pair{6, 1}, std::pair{7, 2}}) {
    Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", codigo}, {"NOMEOUTEMP", "Outra"}, {"TIPOOUTEMP", tipo}});
    Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", codigo}, {"TIPOOUTEMP", tipo}});
  }
  auto& dm = Modulo();
  std::string filtro;
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGOOUTEMP"), filtro);
  EXPECT_EQ(filtro, " TIPOOUTEMP <> 1");
  // An import skips the lookup; the type check stops it.
  for (const auto& [importando, erro] :
       {std::pair<bool, std::string>{false, "CODIGOOUTEMP: Valor inválido para Outra Empresa!"},
        std::pair<bool, std::string>{true, std::string("CODIGOOUTEMP: ") + kMsgTipoOutraEmpresa}}) {
    dm.SetImportacao(importando);
    EXPECT_EQ(Salvar(dm, {{"CODIGOEVENTO", "4999"}, {"CODIGOOUTEMP", "6"}, {"VALOREVENTO", "10"}}), erro)
        << importando;
  }
  dm.SetImportacao(false);
  EXPECT_EQ(Salvar(dm, {{"CODIGOEVENTO", "4999"}, {"CODIGOOUTEMP", "7"}, {"VALOREVENTO", "10"}}), "");
  EXPECT_EQ(Linhas("SELECT CODIGOOUTEMP FROM HISTEVENTOEMPRESA"), "7;");
}

TEST_P(HistEventoEmpresaTeste, ReferenciaEValorVaziosGravadosComoZero) {
  auto& dm = Modulo();
  dm.nClientDataSet().Append();
  DigitarCampo(dm, "CODIGOEVENTO", "4999");
  dm.nClientDataSet().FieldByName("VALOREVENTO").Clear();
  dm.nClientDataSet().FieldByName("REFEREVENTO").Clear();
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT REFEREVENTO, VALOREVENTO FROM HISTEVENTOEMPRESA"), "0.00,0.00;");
}

// A new normal-hours item takes the company's apportionment (contract 0):
// its other company and cost centre, never a class type; with the switch off
// nothing is proposed.
TEST_P(HistEventoEmpresaTeste, NovoEventoDeHorasNormaisTomaORateioDaEmpresa) {
  Semear("EVENTO", {{"CODIGOEVENTO", 4995}, {"DESCREVENTO", "Horas normais"}, {"CODIGOPROCED", 1},
                    {"REFEREVENTO", 1}, {"CODIGOESTRUT", "01.01"}});
  Semear("FUNCRATEIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 0}, {"COMPETINICIAL", fw::teste::Data("01/01/2025")},
                        {"SEQ", 1}, {"CODIGOOUTEMP", 7}, {"CODIGOCENTROCUSTO", std::int64_t{70}},
                        {"CODIGOPROFTIPOAULA", 3}, {"PERCENTUAL", TnDecimal(100)}});
  for (const char* chave : {"gUtilRateio", "gRateioGerencial", "gUtilCalcProf"})
    Contexto().SetarValorExternalVar(chave, "1");
  struct Caso {
    const char* horaNormal;
    const char* proposta;
  };
  for (const Caso& c : {Caso{"1", "7/70/(vazio)"}, Caso{"0", "(vazio)/(vazio)/(vazio)"}}) {
    Contexto().SetarValorExternalVar("gHoraNormalCritRat", c.horaNormal);
    auto& dm = Modulo();
    dm.nClientDataSet().Append();
    DigitarCampo(dm, "CODIGOEVENTO", "4995");
    std::string proposta;
    for (const char* campo : {"CODIGOOUTEMP", "CODIGOCENTROCUSTO", "CODIGOPROFTIPOAULA"}) {
      const TnField& f = dm.nClientDataSet().FieldByName(campo);
      proposta += (proposta.empty() ? "" : "/") + (f.EhNulo() ? std::string("(vazio)") : f.ComoString());
    }
    EXPECT_EQ(proposta, c.proposta) << c.horaNormal;
    dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMHistEventoEmpresa");
  }
}

TAVIREL_NOS_DOIS_MOTORES(HistEventoEmpresaTeste);

}  // namespace
}  // namespace nRuvDMHistEventoEmpresa_U_test
}  // namespace corvane
