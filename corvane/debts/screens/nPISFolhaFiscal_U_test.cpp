#include "nPISFolhaFiscal_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/debts/clearing/nLimpezaDebitoTeste_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {
namespace nPISFolhaFiscal_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using namespace pisfiscal;
using ::testing::ElementsAre;

constexpr const char* kMsgFilialSemConfig =
    " sem a configuração de impostos necessária para o cálculo do PIS. Inclua a configuração pelo módulo fiscal e "
    "refaça a apuração.";

// Company 1's monthly period 03/2025: a payroll total of 7.000,00 (pay items
// 5021 and 5022) of which 6.896,85 is the PIS base, 68,97 at 1%; the company
// is taxed on presumed profit and its worker's establishment has a fiscal
// configuration.
class PISFolhaFiscalTeste : public TnTesteLimpeza {
 protected:
  void SetUp() override {
    TnTesteLimpeza::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"CALCULOEVENTO", "IMPOSTOCALCULO", "CFGEMPRESAFIS", "CFGESTABFIS", "PERIODOAPURADOFIS",
              "LUCROPRESUMIDOPISPASEPFOLHA", "LUCROREALPISPASEPFOLHA", "EFDPISPASEPFOLHA"});
    ExecutarSQLDireto(Conexao(), "DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 960");
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 960}, {"CODIGOTIPOCALC", 1},
                              {"COMPET", Data("01/03/2025")}, {"DATAINICIALFOLHA", Data("01/03/2025")},
                              {"DATAFINALFOLHA", Data("31/03/2025")}, {"DATAPGTO", Data("05/04/2025")}});
    contrato_ = PegarValorCampo(Conexao(), "FUNCLOCAL", "MIN(CODIGOFUNCCONTR)",
                                "CODIGOEMPRESA = 1 AND DATATRANSF <= :D", {{"D", Data("31/03/2025")}})
                    .ComoInteger();
    estab_ = PegarValorCampo(Conexao(), "FUNCLOCAL F", "F.CODIGOESTAB",
                             "F.CODIGOEMPRESA = 1 AND F.CODIGOFUNCCONTR = :C AND F.DATATRANSF = (SELECT "
                             "MAX(G.DATATRANSF) FROM FUNCLOCAL G WHERE G.CODIGOEMPRESA = 1 AND G.CODIGOFUNCCONTR = "
                             ":C AND G.DATATRANSF <= :D)",
                             {{"C", contrato_}, {"D", Data("31/03/2025")}})
                 .ComoInteger();
    for (const auto& [evento, valor] : {std::pair{5021, "6500.00"}, std::pair{5022, "500.00"}})
      Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 960}, {"CODIGOFUNCCONTR", contrato_},
                               {"CODIGOEVENTO", evento}, {"VALOREVENTO", Dec(valor)}});
    Semear("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 960}, {"CODIGOFUNCCONTR", contrato_},
                              {"SEQ", 1}, {"CODIGOESTAB", estab_}, {"BASEPISNORM", Dec("6896.85")},
                              {"VALORPISNORM", Dec("68.97")}, {"BASEPIS13", Dec("0")}, {"VALORPIS13", Dec("0")},
                              {"COMPROCESSO", std::string("1")}});
    ExecutarSQLDireto(Conexao(), "UPDATE CFGEMPRESARUV SET PERCPIS = 1 WHERE CODIGOEMPRESA = 1");
    Semear("CFGEMPRESAFIS", {{"CODIGOEMPRESA", 1}, {"FORMAAPUPISCOFINSCSLLRETIDO", 1}, {"FORMATRIBUTACAO", 2}});
    Semear("CFGESTABFIS", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", estab_}});
  }
  // Runs March 2025 from `de`; the warnings as "kind:text" lines.
  std::vector<std::string> Gerar(const char* de = "01/03/2025") {
    TnAviso avisos;
    GerarPISFolhaFiscal(Conexao(), Data(de), Data("31/03/2025"), "1", avisos);
    std::vector<std::string> linhas;
    for (const TnItemAviso& i : avisos.Itens())
      if (i.tipo != TnTipoAviso::Titulo) linhas.push_back(TextoItemAviso(i));
    EXPECT_FALSE(avisos.Itens().empty());
    if (!avisos.Itens().empty()) EXPECT_EQ(avisos.Itens()[0].texto, kTitulo);
    return linhas;
  }
  std::string Linha(const char* tabela = "LUCROPRESUMIDOPISPASEPFOLHA") {
    return Linhas(std::string("SELECT CODIGOEMPRESA, PERIODO, TOTALFOLHA, EXCLUSAO, BASECALCULO, ALIQUOTA, "
                              "VALORPISPASEP, ORIGEMDADO, CODIGOESTAB FROM ") +
                  tabela + " ORDER BY CODIGOEMPRESA, PERIODO, CODIGOESTAB");
  }
  std::string Esperada(const char* total = "7000.00", const char* exclusao = "103.15", const char* origem = "1") {
    return "1,01/03/2025," + std::string(total) + "," + exclusao + ",6896.85,1.0000,68.97," + origem + "," +
           std::to_string(estab_) + ";";
  }
  std::string Sucesso() { return "Empresa 1: " + std::string(kMsgSucesso); }

  int contrato_ = 0, estab_ = 0;
};

TEST_P(PISFolhaFiscalTeste, GravaOMesNaTabelaDoRegimeEConfirma) {
  struct Caso {
    const char* nome;
    int forma;
    const char* efd;
    const char* tabela;
  };
  const Caso casos[] = {
      {"lucro presumido", 2, "0", "LUCROPRESUMIDOPISPASEPFOLHA"},
      {"lucro real", 1, "1", "LUCROREALPISPASEPFOLHA"},
      {"optante da EFD", 0, "1", "EFDPISPASEPFOLHA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"LUCROPRESUMIDOPISPASEPFOLHA", "LUCROREALPISPASEPFOLHA", "EFDPISPASEPFOLHA"});
    ExecutarSQLDireto(Conexao(), "UPDATE CFGEMPRESAFIS SET FORMATRIBUTACAO = :F, OPTANTEEFDCONTRIB = :O",
                      {{"F", c.forma}, {"O", std::string(c.efd)}});
    EXPECT_THAT(Gerar(), ElementsAre(Sucesso()));
    EXPECT_EQ(Linha(c.tabela), Esperada());
  }
  // No regime: nothing written, nothing said.
  ExecutarSQLDireto(Conexao(), "UPDATE CFGEMPRESAFIS SET FORMATRIBUTACAO = 0, OPTANTEEFDCONTRIB = '0'");
  Esvaziar({"EFDPISPASEPFOLHA"});
  EXPECT_THAT(Gerar(), ElementsAre());
  EXPECT_EQ(Linha("EFDPISPASEPFOLHA"), "");
}

TEST_P(PISFolhaFiscalTeste, LinhaDaFolhaAtualizadaLinhaDigitadaNuncaTocada) {
  const std::string typed = "Empresa 1: Não foram geradas as informação do PIS/PASEP sobre a Folha de Pagamento para "
                            "o Fiscal, pois já existem informações no período 03/2025";
  Semear("LUCROPRESUMIDOPISPASEPFOLHA", {{"CODIGOEMPRESA", 1}, {"PERIODO", Data("01/03/2025")},
                                         {"CODIGOESTAB", estab_}, {"TOTALFOLHA", Dec("1.00")},
                                         {"ORIGEMDADO", 1}});
  EXPECT_THAT(Gerar(), ElementsAre(Sucesso()));
  EXPECT_EQ(Linha(), Esperada());
  ExecutarSQLDireto(Conexao(), "UPDATE LUCROPRESUMIDOPISPASEPFOLHA SET ORIGEMDADO = 2, TOTALFOLHA = 5");
  EXPECT_THAT(Gerar(), ElementsAre(typed));
  EXPECT_EQ(Linha(), Esperada("5.00", "103.15", "2"));
}

TEST_P(PISFolhaFiscalTeste, NadaGravadoSemAliquotaSemBaseOuJaApurado) {
  // Without a PIS rate: nothing written and no message.
  ExecutarSQLDireto(Conexao(), "UPDATE CFGEMPRESARUV SET PERCPIS = 0 WHERE CODIGOEMPRESA = 1");
  EXPECT_THAT(Gerar(), ElementsAre());
  EXPECT_EQ(Linha(), "");
  ExecutarSQLDireto(Conexao(), "UPDATE CFGEMPRESARUV SET PERCPIS = 1 WHERE CODIGOEMPRESA = 1");
  // The presumed profit of the month already assessed: a warning, nothing written.
  Semear("PERIODOAPURADOFIS", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"DATAINICIAL", Data("01/03/2025")},
                               {"TIPOIMPOSTO", 39}});
  EXPECT_THAT(Gerar(), ElementsAre("Empresa 1: Não foram gerados as informação do PIS/PASEP sobre a Folha de "
                                   "Pagamento para o Fiscal, pois o Lucro Presumido já foi apurado no período 03/2025"));
  EXPECT_EQ(Linha(), "");
  Esvaziar({"PERIODOAPURADOFIS"});
  // A payroll total without a PIS base: nothing written and no message.
  Esvaziar({"IMPOSTOCALCULO"});
  EXPECT_THAT(Gerar(), ElementsAre());
  EXPECT_EQ(Linha(), "");
}

TEST_P(PISFolhaFiscalTeste, FilialSemConfiguracaoEhErroSemConfirmacao) {
  Esvaziar({"CFGESTABFIS"});
  EXPECT_THAT(Gerar(), ElementsAre("Empresa 1: Filial " + std::to_string(estab_) + kMsgFilialSemConfig));
  EXPECT_EQ(Linha(), "");
  // Each company's establishments are its own configuration's.
  Semear("CFGESTABFIS", {{"CODIGOEMPRESA", 2}, {"CODIGOESTAB", estab_}});
  TnEstabsFiscais estabs(Conexao());
  EXPECT_FALSE(estabs.Configurado(1, estab_));
  EXPECT_TRUE(estabs.Configurado(2, estab_));
}

TEST_P(PISFolhaFiscalTeste, InicioNoMeioDoMesGravaOMesDesdeOPrimeiroDia) {
  EXPECT_THAT(Gerar("15/03/2025"), ElementsAre(Sucesso()));
  EXPECT_EQ(Linha(), Esperada());
}

TAVIREL_NOS_DOIS_MOTORES(PISFolhaFiscalTeste);

}  // namespace
}  // namespace nPISFolhaFiscal_U_test
}  // namespace corvane::teste
