#include "nRuvDMFuncContrAnt_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMFuncContrAnt_U_test {

using namespace fw;
using namespace fw::teste;
using fw::teste::Data;
namespace {

// The demo company (simplified layout) and its contract 1, whose location
// history starts on 01/02/2024 in establishment 1.
class RuvDMFuncContrAntTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCLOCAL", "FUNCCONTRANT"});
    Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATATRANSF", Data("01/02/2024")},
                         {"CODIGOESTAB", 1}, {"CLASSIFORGAN", "01"}, {"CODIGOMOTIVO", 3}, {"TIPOADMRAIS", 2},
                         {"TIPOADMCAGED", "10"}, {"TIPOTRANSF", 1}, {"ORIGEMDADO", 2}});
  }
  TnRuvDMFuncContrAnt& Anteriores() { return Abrir<TnRuvDMFuncContrAnt>("TnRuvDMFuncContrAnt"); }
  static TnParesCampo Periodo(const char* inicio, const char* fim, TnParesCampo mais = {}) {
    TnParesCampo campos{{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", inicio}, {"DATAFINAL", fim},
                        {"MATRICULA", "A1"},     {"NOMEEMP", "Antiga Ltda"}, {"FORMADESLIG", "1"}};
    campos.insert(campos.end(), mais.begin(), mais.end());
    return campos;
  }
  std::string Transferencias() {
    return Linhas("SELECT DATATRANSF, CODIGOESTAB, TIPOADMRAIS, TIPOADMCAGED, TIPOADM, INDICATADM, ORIGEMDADO FROM "
                  "FUNCLOCAL WHERE CODIGOFUNCCONTR = 1 AND TIPOADMCAGED = '70' ORDER BY 1");
  }
};

TEST_P(RuvDMFuncContrAntTeste, ChecagensDoPeriodo) {
  struct Caso {
    TnParesCampo campos;
    const char* erro;
  };
  const Caso casos[] = {
      {Periodo("01/01/2020", "31/12/2019"), "DATAINICIAL: Data final não pode ser menor que a data inicial!"},
      {Periodo("01/01/2019", "31/12/2019", {{"REGIMEATIV", "6"}}), "REGIMEATIV: Valor inválido para REGIMEATIV!"},
      {Periodo("01/01/2019", "31/12/2019", {{"TIPOINSCR", "1"}, {"INSCRFEDERAL", "12345678900"}}), "CPF inválido!"},
      {Periodo("01/01/2019", "31/12/2019", {{"TIPOINSCR", "2"}, {"INSCRFEDERAL", "11222333000180"}}), "CNPJ inválido!"},
      {Periodo("01/01/1998", "30/06/1999", {{"TIPOINSCR", "5"}}), ""},
      {Periodo("01/01/1998", "01/07/1999", {{"CODIGOFUNCCONTR", "2"}, {"TIPOINSCR", "5"}}),
       "TIPOINSCR: A opção CGC somente será aceita pelo eSocial quando a data da transferência for igual ou anterior a "
       "30/06/1999, favor revisar os campos."},
      // Kind 4 (abroad) is not checked.
      {Periodo("01/01/2010", "31/12/2010", {{"TIPOINSCR", "4"}, {"INSCRFEDERAL", "XYZ"}}), ""},
      {Periodo("01/01/2018", "31/12/2018", {{"TIPOINSCR", "1"}, {"INSCRFEDERAL", "12345678909"}}), ""},
  };
  for (const Caso& c : casos) {
    auto& dm = Anteriores();
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, c.campos);
                dm.Gravar();
              }),
              c.erro)
        << c.campos[1].second;
  }
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, SEQ, TIPOINSCR, TIPOALTERACAOESOCIAL FROM FUNCCONTRANT ORDER BY 1"),
            "01/01/1998,1,5,0;01/01/2010,1,4,0;01/01/2018,1,1,0;");
}

TEST_P(RuvDMFuncContrAntTeste, AgenteNocivoZeroFicaVazioEPeriodoConflitanteRecusado) {
  auto& dm = Anteriores();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Periodo("01/01/2015", "31/12/2016", {{"CODIGOAGENTENOCIVO", "0"}}));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOAGENTENOCIVO FROM FUNCCONTRANT"), ";");
  struct Caso {
    const char *inicio, *fim, *erro;
  };
  for (const Caso& c : {Caso{"01/06/2016", "31/12/2017", kMsgPeriodoConflitante},
                        Caso{"01/01/2014", "01/01/2015", kMsgPeriodoConflitante},
                        Caso{"01/01/2017", "31/12/2017", ""}}) {
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, Periodo(c.inicio, c.fim));
                dm.Gravar();
              }),
              c.erro)
        << c.inicio;
  }
  // Editing a row does not conflict with itself.
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("DATAINICIAL", TnValores{TnValor(Data("01/01/2015"))}));
  ds.Edit();
  DigitarCampo(dm, "NOMEEMP", "Outro Nome");
  EXPECT_EQ(Erro(dm, [&] {
              ds.Post();
              dm.Gravar();
            }),
            "");
}

TEST_P(RuvDMFuncContrAntTeste, SequenciaLivreDoMesmoInicio) {
  // Another user saved a period of the same start meanwhile.
  auto& dm = Anteriores();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  for (const auto& [campo, texto] : Periodo("01/01/2015", "31/01/2015")) DigitarCampo(dm, campo, texto);
  const int proposta = ds.FieldByName("SEQ").ComoInteger();
  ds.Post();
  Semear("FUNCCONTRANT", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/01/2015")},
                          {"SEQ", proposta}, {"DATAFINAL", Data("01/01/2015")}, {"MATRICULA", "X"}, {"NOMEEMP", "X"},
                          {"REGIMEATIV", 1}, {"FORMADESLIG", 1}});
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT SEQ, NOMEEMP FROM FUNCCONTRANT ORDER BY SEQ"),
            std::to_string(proposta) + ",X;" + std::to_string(proposta + 1) + ",Antiga Ltda;");
}

TEST_P(RuvDMFuncContrAntTeste, TransferenciaAcompanhaOPeriodo) {
  auto& dm = Anteriores();
  auto& ds = dm.nClientDataSet();
  // A transfer typed by the user on another date stays whatever happens here.
  Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATATRANSF", Data("01/03/2020")},
                       {"CODIGOESTAB", 1}, {"CLASSIFORGAN", "01"}, {"CODIGOMOTIVO", 3}, {"TIPOADMRAIS", 3},
                       {"TIPOADMCAGED", "70"}, {"TIPOTRANSF", 1}, {"ORIGEMDADO", 2}});
  struct Passo {
    const char* nome;
    std::function<void()> fazer;
    std::string transferencias;
  };
  const std::string digitada = "01/03/2020,1,3,70,,,2;";
  const Passo passos[] = {
      {"sucessao 3",
       [&] { Digitar(dm, Periodo("01/01/2015", "31/01/2024", {{"FORMADESLIG", "3"}})); },
       digitada + "31/01/2024,1,4,70,3,1,1;"},
      {"forma 2",
       [&] {
         ds.Edit();
         DigitarCampo(dm, "FORMADESLIG", "2");
         ds.Post();
       },
       digitada + "31/01/2024,1,3,70,2,1,1;"},
      {"data final",
       [&] {
         ds.Edit();
         DigitarCampo(dm, "DATAFINAL", "15/01/2024");
         ds.Post();
       },
       digitada + "15/01/2024,1,3,70,2,1,1;"},
      {"desligamento",
       [&] {
         ds.Edit();
         DigitarCampo(dm, "FORMADESLIG", "1");
         ds.Post();
       },
       digitada},
      {"exclusao sem transferencia", [&] { ds.Delete(); }, digitada},
      // The location history already has a row on the date: none is written, and the deletion leaves it.
      {"sucessao 4", [&] { Digitar(dm, Periodo("01/01/2010", "01/03/2020", {{"FORMADESLIG", "4"}})); }, digitada},
      {"exclusao",
       [&] {
         ASSERT_TRUE(ds.Locate("DATAINICIAL", TnValores{TnValor(Data("01/01/2010"))}));
         ds.Delete();
       },
       digitada},
  };
  for (const Passo& p : passos) {
    EXPECT_EQ(Erro(dm, [&] {
                p.fazer();
                dm.Gravar();
              }),
              "")
        << p.nome;
    EXPECT_EQ(Transferencias(), p.transferencias) << p.nome;
  }
  // A contract without location history gets none.
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Periodo("01/01/2012", "31/12/2012", {{"CODIGOFUNCCONTR", "2"}, {"FORMADESLIG", "2"}}));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 2"), "0;");
}

TEST(RuvDMFuncContrAnt, AcoesDoMenu) {
  ConferirAcoes({
      {"TnRuvDMFuncContrAnt", "02 Funcionários\\010 Cadastros", "Contratos Anteriores", 60, true, ""},
      {"TnRuvDMFuncContrAntDet", "02 Funcionários\\010 Cadastros", "Contratos Anteriores", 70, true,
       "actTnRuvDMFuncContratoRetificacao"},
      {"TnRuvDCFuncContrAnt", "01 Cadastros\\00 Consultas\\02 Funcionários\\010 Cadastros",
       "Contrato Anterior do Funcionário", 70, false, ""},
  });
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncContrAntTeste);

}  // namespace nRuvDMFuncContrAnt_U_test
}  // namespace corvane
