#include "nRuvDMTabelaIRRF_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvDMTabelaIRRF_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

using ::testing::HasSubstr;
using fw::teste::Data;
using fw::teste::Dec;

TnParesCampo TabelaIRRF(const char* data, const char* minimo13 = "0") {
  return {{"DATAINICIAL", data},
          {"DEDUCAODEPEND", "189,59"},
          {"VALORMINRECOL", "10,00"},
          {"VALORMINRECOL13", minimo13},
          {"DEDUCAOSIMPLIFICADA", "607,20"},
          {"CODIGOIMPOSTO", "561"},
          {"VARIACAOIMPOSTO", "1"},
          {"CODIGOIMPOSTOCOOP", "3280"},
          {"VARIACAOIMPOSTOCOOP", "1"}};
}

class TabelaIRRFTeste : public fw::teste::TnTesteModulo {
 protected:
  // The official IRRF table of 01/02/2024 only, without brackets, and a GPS
  // tax beside the IRRF ones.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FAIXAIRRF", "FAIXAIRRFREDUCAO"});
    ExecutarSQLDireto("DELETE FROM TABELAIRRF WHERE DATAINICIAL > '2024-02-01'");
    ExecutarSQLDireto("DELETE FROM IMPOSTO WHERE CODIGOIMPOSTO = 2100 AND VARIACAOIMPOSTO = 1");
    Semear("IMPOSTO", {{"CODIGOIMPOSTO", 2100}, {"VARIACAOIMPOSTO", 1}, {"CODIGOGRUPOIMPOSTO", "4.02"}});
  }
  void FaixasDe2024() {
    struct Faixa {
      int tipo;
      const char *de, *ate, *aliquota;
      int origem;
      const char* deduzir;
    };
    for (const Faixa& f : {Faixa{1, "0", "2259.20", "0", 1, "0"}, Faixa{1, "2259.21", "2826.65", "7.5", 2, "169.44"},
                           Faixa{2, "0", "7407.11", "0", 1, "0"}})
      Semear("FAIXAIRRF", {{"TIPOALIQUOTA", f.tipo}, {"DATAINICIAL", Data("01/02/2024")}, {"LIMITEDE", Dec(f.de)},
                           {"LIMITEATE", Dec(f.ate)}, {"ALIQUOTA", Dec(f.aliquota)}, {"ORIGEMDADO", f.origem},
                           {"DEDUZIR", Dec(f.deduzir)}});
  }
  // Types the row; the answers go to the questions in order.
  std::string Gravar(TnDMClientDataSet& dm, const TnParesCampo& campos, std::vector<std::string> respostas,
                     std::vector<std::string>* perguntas = nullptr) {
    TnInterlocutorRoteiro& roteiro = Responder(std::move(respostas));
    const std::string erro = Erro([&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
    if (perguntas)
      for (const TnPergunta& p : roteiro.Perguntas()) perguntas->push_back(p.texto);
    EXPECT_EQ(roteiro.RespostasRestantes(), 0u);
    return erro;
  }
};

TEST_P(TabelaIRRFTeste, ImpostosForaDoGrupoIRRFSaoRecusadosNoPrimeiroParQueFalha) {
  auto& dm = Abrir("TnRuvDMTabelaIRRF");
  struct Caso {
    TnParesCampo trocar;
    const char* campoErro;  // "" accepted
  };
  const Caso casos[] = {
      {{{"CODIGOIMPOSTO", "2100"}}, "CODIGOIMPOSTO"},                                        // a GPS tax
      {{{"CODIGOIMPOSTOCOOP", "3280"}, {"VARIACAOIMPOSTOCOOP", "9"}}, "CODIGOIMPOSTOCOOP"},  // no such variation
      {{{"CODIGOIMPOSTOPLR", "9999"},
        {"VARIACAOIMPOSTOPLR", "1"},
        {"CODIGOIMPOSTOAUTONOMO", "2100"},
        {"VARIACAOIMPOSTOAUTONOMO", "1"}},
       "CODIGOIMPOSTOPLR"},
      {{{"CODIGOIMPOSTOPLR", "561"}, {"VARIACAOIMPOSTOPLR", "1"}}, ""},
  };
  for (const Caso& c : casos) {
    TnParesCampo campos = TabelaIRRF("01/05/2025");
    campos.insert(campos.end(), c.trocar.begin(), c.trocar.end());
    TnClientDataSet& ds = dm.nClientDataSet();
    try {
      Responder({"Não"});
      Digitar(dm, campos);
      EXPECT_STREQ(c.campoErro, "");
      dm.Gravar();
    } catch (const EnField& e) {
      EXPECT_EQ(e.NomeCampo(), c.campoErro);
      EXPECT_STREQ(e.what(), kMsgImpostoIncorreto);
      ds.Cancel();
    }
  }
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, CODIGOIMPOSTOPLR, ORIGEMDADO FROM TABELAIRRF ORDER BY 1"),
            "01/02/2024,3562,1;01/05/2025,561,2;");  // the official table keeps its own
}

TEST_P(TabelaIRRFTeste, CodigosAntigosObrigatoriosAte2007) {
  auto& dm = Abrir("TnRuvDMTabelaIRRF");
  TnClientDataSet& ds = dm.nClientDataSet();
  const char* antigos[] = {"CODIGOIMPOSTODEZ",       "VARIACAOIMPOSTODEZ",       "CODIGOIMPOSTOCOOPDEZ",
                           "VARIACAOIMPOSTOCOOPDEZ", "CODIGOIMPOSTOPLR",         "VARIACAOIMPOSTOPLR",
                           "CODIGOIMPOSTODOMESTICO", "VARIACAOIMPOSTODOMESTICO", "CODIGOIMPOSTOAUTONOMO",
                           "VARIACAOIMPOSTOAUTONOMO"};
  ds.Append();
  for (const auto& [data, obrigatorio] : {std::pair{"31/12/2007", true}, std::pair{"01/01/2008", false}}) {
    ds.FieldByName("DATAINICIAL").DefinirValor(Data(data));
    for (const char* c : antigos) EXPECT_EQ(ds.FieldByName(c).Required, obrigatorio) << data << " " << c;
  }
  EXPECT_TRUE(ds.FieldByName("CODIGOIMPOSTO").Required);
  ds.Cancel();
}

TEST_P(TabelaIRRFTeste, MinimoDoDecimoTerceiroPedeConfirmacao) {
  auto& dm = Abrir("TnRuvDMTabelaIRRF");
  std::vector<std::string> perguntas;
  EXPECT_EQ(Gravar(dm, TabelaIRRF("01/05/2025", "10,00"), {"Não"}, &perguntas), kCancelado);
  EXPECT_EQ(perguntas, (std::vector<std::string>{kMsgMinimoRecolhimento13}));
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsInsert);
  dm.nClientDataSet().Cancel();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TABELAIRRF"), "1;");
  perguntas.clear();
  EXPECT_EQ(Gravar(dm, TabelaIRRF("01/05/2025", "10,00"), {"Sim", "Não"}, &perguntas), "");
  EXPECT_EQ(perguntas, (std::vector<std::string>{kMsgMinimoRecolhimento13, kMsgImportarFaixasIRRF}));
  perguntas.clear();
  EXPECT_EQ(Gravar(dm, TabelaIRRF("01/06/2025"), {"Não"}, &perguntas), "");
  EXPECT_EQ(perguntas, (std::vector<std::string>{kMsgImportarFaixasIRRF}));
}

TEST_P(TabelaIRRFTeste, NovaTabelaCopiaAsFaixasDaAnteriorUmaVez) {
  FaixasDe2024();
  auto& faixas = Abrir("TnRuvDMFaixaIRRF");
  EXPECT_EQ(faixas.nClientDataSet().RecordCount(), 2);
  auto& dm = Abrir("TnRuvDMTabelaIRRF");
  EXPECT_EQ(Gravar(dm, TabelaIRRF("01/05/2025"), {"Sim"}), "");
  EXPECT_EQ(Linhas("SELECT TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, ORIGEMDADO, DEDUZIR FROM FAIXAIRRF "
                   "WHERE DATAINICIAL = '2025-05-01' ORDER BY 1, 2"),
            "1,0.00,2259.20,0.00,1,0.00;1,2259.21,2826.65,7.50,2,169.44;2,0.00,7407.11,0.00,1,0.00;");
  EXPECT_EQ(faixas.nClientDataSet().RecordCount(), 4);  // the open bracket module was refreshed
  // Saved again: the date has brackets, nothing is asked.
  Responder();
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("DATAINICIAL", {Data("01/05/2025")}));
  ds.Edit();
  ds.FieldByName("DEDUCAODEPEND").DefinirValor(Dec("189.60"));
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FAIXAIRRF"), "6;");
}

TEST_P(TabelaIRRFTeste, PrimeiraTabelaNaoTemDeOndeCopiarEExcluirLevaAsFaixas) {
  FaixasDe2024();
  auto& dm = Abrir("TnRuvDMTabelaIRRF");
  EXPECT_EQ(Gravar(dm, TabelaIRRF("01/01/2020"), {"Sim"}), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FAIXAIRRF WHERE DATAINICIAL = '2020-01-01'"), "0;");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("DATAINICIAL", {Data("01/02/2024")}));
  ds.Delete();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FAIXAIRRF"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(TabelaIRRFTeste);

// A fresh database gets the official tables from `db init`.
class TabelasOficiaisTeste : public fw::teste::TnTesteBanco {};

TEST_P(TabelasOficiaisTeste, DbInitCarregaAsTabelasOficiais) {
  CriarOuAtualizarEsquema(Conexao());
  EXPECT_EQ(Linhas("SELECT CODIGOTABINSS, DESCRTABINSS, CATEGORIACONTRIBUINTE FROM TABELAINSS"), "1,Empregados,1;");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, SALARIOMINIMO, SALARIOCONTRIB, ORIGEMDADO FROM TABELAINSSPER ORDER BY 1"),
            "01/01/2024,1412.00,7786.02,1;01/01/2025,1518.00,8157.41,1;01/01/2026,1621.00,8475.55,1;");
  EXPECT_EQ(Linhas("SELECT LIMITEDE, LIMITEATE, ALIQUOTA FROM FAIXAINSS WHERE DATAINICIAL = '2024-01-01' ORDER BY 1"),
            "0.00,1412.00,7.50;1412.01,2666.68,9.00;2666.69,4000.03,12.00;4000.04,7786.02,14.00;");
  EXPECT_EQ(Linhas("SELECT LIMITEDE, LIMITEATE, ALIQUOTA FROM FAIXAINSS WHERE DATAINICIAL = '2025-01-01' ORDER BY 1"),
            "0.00,1518.00,7.50;1518.01,2793.88,9.00;2793.89,4190.83,12.00;4190.84,8157.41,14.00;");
  // 2026: the 2025 limits raised by 3,90%, the first one the minimum wage; DEDUZIR gives the same
  // contribution in one step (1.621,00 x 1,5% = 24,315; + 2.902,84 x 3% = 111,40; + 4.354,27 x 2% = 198,49).
  EXPECT_EQ(Linhas("SELECT LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR FROM FAIXAINSS WHERE DATAINICIAL = '2026-01-01' "
                   "ORDER BY 1"),
            "0.00,1621.00,7.50,0.00;1621.01,2902.84,9.00,24.32;2902.85,4354.27,12.00,111.40;"
            "4354.28,8475.55,14.00,198.49;");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, LIMITEATE, VALORSALFAM FROM FAIXASALFAM ORDER BY 1"),
            "01/01/2024,1819.26,62.04;01/01/2025,1906.04,65.00;01/01/2026,1980.38,67.54;");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DEDUCAODEPEND, DEDUCAOSIMPLIFICADA, CODIGOIMPOSTO, VALORMINRECOL FROM "
                   "TABELAIRRF ORDER BY 1"),
            "01/02/2024,189.59,564.80,561,10.00;01/05/2025,189.59,607.20,561,10.00;");
  // The 05/2025 brackets stay in 2026, reduced by Lei 15.270/2025.
  EXPECT_EQ(Linhas("SELECT LIMITEINFERIOR, LIMITESUPERIOR, VALORREDUCAO, FATOR FROM FAIXAIRRFREDUCAO "
                   "WHERE DATAINICIAL = '2026-01-01 00:00:00' ORDER BY 1"),
            "0.00,5000.00,312.89,0.00000000;5000.01,7350.00,978.62,0.13314500;");
  EXPECT_EQ(Linhas("SELECT LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR FROM FAIXAIRRF "
                   "WHERE TIPOALIQUOTA = 1 AND DATAINICIAL = '2024-02-01' ORDER BY 1"),
            "0.00,2259.20,0.00,0.00;2259.21,2826.65,7.50,169.44;2826.66,3751.05,15.00,381.44;"
            "3751.06,4664.68,22.50,662.77;4664.69,9999999999.99,27.50,896.00;");
  EXPECT_EQ(Linhas("SELECT LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR FROM FAIXAIRRF "
                   "WHERE TIPOALIQUOTA = 1 AND DATAINICIAL = '2025-05-01' ORDER BY 1"),
            "0.00,2428.80,0.00,0.00;2428.81,2826.65,7.50,182.16;2826.66,3751.05,15.00,394.16;"
            "3751.06,4664.68,22.50,675.49;4664.69,9999999999.99,27.50,908.73;");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, LIMITEATE, DEDUZIR FROM FAIXAIRRF WHERE TIPOALIQUOTA = 2 AND ALIQUOTA = 0 "
                   "ORDER BY 1"),
            "01/02/2024,7407.11,0.00;01/05/2025,7640.80,0.00;");
  // Every official bracket starts a cent above the one before it.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FAIXAIRRF F WHERE F.LIMITEDE > 0 AND NOT EXISTS (SELECT 1 FROM FAIXAIRRF A "
                   "WHERE A.TIPOALIQUOTA = F.TIPOALIQUOTA AND A.DATAINICIAL = F.DATAINICIAL "
                   "AND A.LIMITEATE + 0.01 = F.LIMITEDE)"),
            "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FAIXAINSS F WHERE F.LIMITEDE > 0 AND NOT EXISTS (SELECT 1 FROM FAIXAINSS A "
                   "WHERE A.CODIGOTABINSS = F.CODIGOTABINSS AND A.DATAINICIAL = F.DATAINICIAL "
                   "AND A.LIMITEATE + 0.01 = F.LIMITEDE)"),
            "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FAIXAIRRF WHERE ORIGEMDADO <> 1"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FAIXAIRRF"), "20;");
  // Every tax an official IRRF table names is an IRRF tax.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TABELAIRRF T WHERE NOT EXISTS (SELECT 1 FROM IMPOSTO I "
                   "WHERE I.CODIGOIMPOSTO = T.CODIGOIMPOSTOPLR AND I.VARIACAOIMPOSTO = T.VARIACAOIMPOSTOPLR "
                   "AND I.CODIGOGRUPOIMPOSTO = '1.02')"),
            "0;");
  // A delivered row the user deleted stays deleted; the upgrade says why.
  ExecutarSQLDireto("DELETE FROM FAIXASALFAM WHERE DATAINICIAL = '2025-01-01'");
  const TnRelatorioEsquema upgrade = CriarOuAtualizarEsquema(Conexao());
  EXPECT_EQ(upgrade.linhasOficiais, 0);
  EXPECT_THAT(upgrade.Resumo(), HasSubstr("\nLinha oficial não incluída em FAIXASALFAM (CODIGOTABINSS=1 "
                                          "DATAINICIAL=01/01/2025 LIMITEDE=0,00): a vigência já foi entregue a "
                                          "este banco de dados"));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FAIXASALFAM"), "2;");
}

TAVIREL_NOS_DOIS_MOTORES(TabelasOficiaisTeste);

}  // namespace
}  // namespace nRuvDMTabelaIRRF_U_test
}  // namespace corvane
