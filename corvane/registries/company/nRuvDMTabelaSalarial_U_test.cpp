#include "nRuvDMTabelaSalarial_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "nArvoreSalarialTeste_U.h"
#include "nRuvDMEstrutSalarial_U.h"
#include "nRuvDMTabelaSalarial_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvDMTabelaSalarial_U_test {

using namespace fw;
namespace {

class TabelaSalarialTeste : public teste::TnTesteSalarial {
 protected:
  // A new entry typed field by field, as the command line and the web do.
  void Incluir(TnRuvDMTabelaSalarial& dm, const TnParesCampo& valores) { IncluirRegistro(dm, valores); }
};

TEST_P(TabelaSalarialTeste, ChecagensDaGravacao) {
  TnRuvDMTabelaSalarial& dm = Abrir<TnRuvDMTabelaSalarial>("TnRuvDMTabelaSalarial");
  struct Caso {
    TnParesCampo valores;
    std::string falha;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"CODIGOESTRUTSAL", "0"}, {"CODIGOTABSAL", "03"}, {"DESCRTABSAL", "x"}},
            "CODIGOESTRUTSAL: Código da Estrutura Salarial Inválido!"},
           {{{"CODIGOESTRUTSAL", "9"}, {"CODIGOTABSAL", "03"}, {"DESCRTABSAL", "x"}},
            "CODIGOESTRUTSAL: Estrutura Salarial não cadastrada!"},
           {{{"CODIGOESTRUTSAL", "1"}, {"CODIGOTABSAL", "03"}, {"DESCRTABSAL", "  "}},
            "DESCRTABSAL: Descrição da Tabela Salarial não pode ser nula!"},
           {{{"CODIGOESTRUTSAL", "1"}, {"CODIGOTABSAL", "03"}, {"DESCRTABSAL", "x"}, {"TIPOCONTA", "3"}},
            "TIPOCONTA: Tipo da Conta Inválido!"},
           {{{"CODIGOESTRUTSAL", "1"}, {"CODIGOTABSAL", "01.03"}, {"DESCRTABSAL", "x"}, {"TIPOCONTA", "2"},
             {"TIPOSALARIO", "7"}},
            "TIPOSALARIO: Tipo do Salário Inválido!"}})
    EXPECT_EQ(Erro(dm, [&] { Incluir(dm, c.valores); }), c.falha) << c.falha;
  // A blank code, set as a value (typing a blank clears it).
  TnClientDataSet& ds = dm.nClientDataSet();
  EXPECT_EQ(Erro(dm, [&] {
              ds.Append();
              ds.FieldByName("CODIGOESTRUTSAL").DefinirValor(1);
              ds.FieldByName("CODIGOTABSAL").DefinirValor("  ");
              ds.FieldByName("DESCRTABSAL").DefinirValor("x");
              ds.Post();
            }),
            "CODIGOTABSAL: Código da Tabela Salarial não pode ser nulo!");
  EXPECT_EQ(PegarQtdRegistro("TABELASALARIAL", "*"), 6);
}

TEST_P(TabelaSalarialTeste, ClassificacaoRecusaComSuasMensagens) {
  TnRuvDMTabelaSalarial& dm = Abrir<TnRuvDMTabelaSalarial>("TnRuvDMTabelaSalarial");
  struct Caso {
    const char* estrutura;
    const char* codigo;
    const char* tipo;
    const char* falha;
  };
  for (const Caso& c : std::vector<Caso>{{"1", "01", "1", "CODIGOTABSAL: Conta existente!"},
                                         {"1", "0101", "2", "CODIGOTABSAL: Conta existente!"},
                                         {"1", "03", "2", "CODIGOTABSAL: Contas c/ 1 nível devem ser Título!"},
                                         {"1", "04.01", "2", "CODIGOTABSAL: Falta conta título nivel anterior!"},
                                         {"3", "1.1.1", "2", "CODIGOTABSAL: Falta conta título!"}})
    EXPECT_EQ(Erro(dm, [&] {
                Incluir(dm, {{"CODIGOESTRUTSAL", c.estrutura}, {"CODIGOTABSAL", c.codigo}, {"TIPOCONTA", c.tipo},
                             {"DESCRTABSAL", "Nova"}});
              }),
              c.falha)
        << c.codigo;
  const TnParesCampo titulo01{{"CODIGOESTRUTSAL", "1"}, {"CODIGOTABSAL", "01"}};
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, titulo01); }), "CODIGOTABSAL: Conta com subordinadas no plano!");
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, titulo01, {{"TIPOCONTA", "2"}}); }),
            "CODIGOTABSAL: Conta com subordinadas no plano!");
  EXPECT_EQ(PegarQtdRegistro("TABELASALARIAL", "*"), 6);
  // One after another in the same module: the tree follows what was saved.
  Incluir(dm, {{"CODIGOESTRUTSAL", "1"}, {"CODIGOTABSAL", "3"}, {"DESCRTABSAL", "Diretoria"}});
  Incluir(dm, {{"CODIGOESTRUTSAL", "1"}, {"CODIGOTABSAL", "3.1"}, {"TIPOCONTA", "2"}, {"DESCRTABSAL", "Diretor"}});
  EXPECT_EQ(Linhas("SELECT CODIGOTABSAL, TIPOCONTA, TIPOSALARIO FROM TABELASALARIAL WHERE CODIGOTABSAL LIKE '03%' "
                   "ORDER BY 1"),
            "03,1,;03.01,2,1;");
}

TEST_P(TabelaSalarialTeste, CodigoFormatadoComAMascaraDaEstrutura) {
  TnRuvDMTabelaSalarial& dm = Abrir<TnRuvDMTabelaSalarial>("TnRuvDMTabelaSalarial");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOESTRUTSAL").DefinirValor(1);
  for (const auto& [digitado, guardado] :
       std::vector<std::pair<const char*, const char*>>{{"0103", "01.03"}, {"1.3", "01.03"}, {"2", "02"}}) {
    ds.FieldByName("CODIGOTABSAL").DefinirTexto(digitado);
    EXPECT_EQ(ds.FieldByName("CODIGOTABSAL").ComoString(), guardado) << digitado;
  }
  ds.FieldByName("CODIGOESTRUTSAL").DefinirValor(9);  // a structure without a mask: as typed
  ds.FieldByName("CODIGOTABSAL").DefinirTexto("1.3");
  EXPECT_EQ(ds.FieldByName("CODIGOTABSAL").ComoString(), "1.3");
  ds.Cancel();
  // Typed before its structure, the code still gets the mask.
  IncluirRegistro(dm, {{"CODIGOTABSAL", "0102"}, {"CODIGOESTRUTSAL", "1"}, {"TIPOCONTA", "2"}, {"DESCRTABSAL", "x"}});
  EXPECT_TRUE(PegarTemRegistro("TABELASALARIAL", "CODIGOTABSAL", "CODIGOTABSAL = '01.02'"));
}

TEST_P(TabelaSalarialTeste, TipoDaContaGovernaSalarioEPeriodos) {
  TnRuvDMTabelaSalarial& dm = Abrir<TnRuvDMTabelaSalarial>("TnRuvDMTabelaSalarial");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("TIPOCONTA").ComoInteger(), 1);  // a new entry is a title
  EXPECT_FALSE(dm.EstadoCampo("TIPOSALARIO").enabled);
  EXPECT_FALSE(dm.PeriodosVisiveis());
  ds.FieldByName("TIPOCONTA").DefinirValor(2);
  EXPECT_EQ(ds.FieldByName("TIPOSALARIO").ComoInteger(), 1);  // "Mensal" proposed
  EXPECT_TRUE(dm.EstadoCampo("TIPOSALARIO").enabled);
  EXPECT_TRUE(dm.PeriodosVisiveis());
  ds.Cancel();
  ASSERT_TRUE(ds.Locate("CODIGOESTRUTSAL;CODIGOTABSAL", {std::int16_t(1), "02"}));
  EXPECT_FALSE(dm.PeriodosVisiveis());
  ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
  EXPECT_FALSE(dm.DetalheVisivel(dm.InfoDetalhes().front()));  // the periods page is not offered
  ASSERT_TRUE(ds.Locate("CODIGOESTRUTSAL;CODIGOTABSAL", {std::int16_t(1), "02.01"}));
  EXPECT_TRUE(dm.PeriodosVisiveis());
  EXPECT_TRUE(dm.DetalheVisivel(dm.InfoDetalhes().front()));
  // An analytic entry saved as a title loses its salary type and periods.
  AlterarRegistro(dm, {{"CODIGOESTRUTSAL", "1"}, {"CODIGOTABSAL", "02.01"}}, {{"TIPOCONTA", "1"}});
  EXPECT_EQ(Linhas("SELECT TIPOCONTA, TIPOSALARIO FROM TABELASALARIAL WHERE CODIGOTABSAL = '02.01'"), "1,;");
  EXPECT_EQ(PegarQtdRegistro("TABELASALPER", "*", "CODIGOTABSAL = '02.01'"), 0);
  EXPECT_EQ(PegarQtdRegistro("TABELASALPER", "*"), 1);
  // Made analytic again, it is proposed "Mensal"; a chosen type is kept.
  AlterarRegistro(dm, {{"CODIGOESTRUTSAL", "1"}, {"CODIGOTABSAL", "02.01"}}, {{"TIPOCONTA", "2"}});
  AlterarRegistro(dm, {{"CODIGOESTRUTSAL", "1"}, {"CODIGOTABSAL", "01.01"}}, {{"TIPOSALARIO", "5"}, {"TIPOCONTA", "2"}});
  EXPECT_EQ(Linhas("SELECT CODIGOTABSAL, TIPOSALARIO FROM TABELASALARIAL WHERE TIPOCONTA = 2 AND CODIGOESTRUTSAL = 1 "
                   "ORDER BY 1"),
            "01.01,5;02.01,1;");
}

TEST_P(TabelaSalarialTeste, ExclusaoLevaOsPeriodosComOuSemAPaginaAberta) {
  TnRuvDMTabelaSalarial& dm = Abrir<TnRuvDMTabelaSalarial>("TnRuvDMTabelaSalarial");
  ExcluirRegistro(dm, {{"CODIGOESTRUTSAL", "1"}, {"CODIGOTABSAL", "02.01"}});
  EXPECT_EQ(PegarQtdRegistro("TABELASALPER", "*", "CODIGOTABSAL = '02.01'"), 0);
  // With the periods page open, its rows go in the same save.
  TnDMClientDataSet& periodos = dm.CriarDetalhe("TnRuvDMTabelaSalPer");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOESTRUTSAL;CODIGOTABSAL", {std::int16_t(1), "01.01"}));
  EXPECT_EQ(periodos.nClientDataSet().RecordCount(), 1);
  ExcluirRegistro(dm, {{"CODIGOESTRUTSAL", "1"}, {"CODIGOTABSAL", "01.01"}});
  EXPECT_EQ(PegarQtdRegistro("TABELASALPER", "*"), 0);
  EXPECT_EQ(Linhas("SELECT CODIGOTABSAL FROM TABELASALARIAL WHERE CODIGOESTRUTSAL = 1 ORDER BY 1"), "01;02;");
  // The titles are free to go now.
  ExcluirRegistro(dm, {{"CODIGOESTRUTSAL", "1"}, {"CODIGOTABSAL", "01"}});
}

TEST_P(TabelaSalarialTeste, ExclusaoRecusadaQuandoHistoricoSalarialAUsa) {
  TnRuvDMTabelaSalarial& dm = Abrir<TnRuvDMTabelaSalarial>("TnRuvDMTabelaSalarial");
  teste::HistoricoSalarial(Conexao(), 1, "01.01");
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, {{"CODIGOESTRUTSAL", "1"}, {"CODIGOTABSAL", "01.01"}}); }),
            "CODIGOTABSAL: Tabela Salarial utilizada no Histórico de Salários de funcionários, não pode ser excluída!");
  EXPECT_EQ(PegarQtdRegistro("TABELASALPER", "*", "CODIGOTABSAL = '01.01'"), 1);
}

TEST_P(TabelaSalarialTeste, ConsultaLeATabelaComSeuIndice) {
  auto& dc = Abrir<TnRuvDCTabelaSalarial>("TnRuvDCTabelaSalarial");
  TnClientDataSet& ds = dc.nClientDataSet();
  EXPECT_EQ(ds.RecordCount(), 6);
  EXPECT_EQ(ds.FieldCount(), 5);
  EXPECT_EQ(ds.IndexNames(), (std::vector<std::string>{"Tabela Salarial"}));
  EXPECT_EQ(dc.PegarTipoObjeto(), 2);
}

TAVIREL_NOS_DOIS_MOTORES(TabelaSalarialTeste);

}  // namespace
}  // namespace nRuvDMTabelaSalarial_U_test
}  // namespace corvane
