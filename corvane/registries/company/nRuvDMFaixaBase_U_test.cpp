#include "nRuvDMFaixaBase_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "nRuvDMFaixaINSS_U.h"
#include "nRuvDMFaixaIRRF_U.h"
#include "nRuvDMFaixaSalFam_U.h"
#include "nRuvDMTabelaINSSPer_U.h"
#include "nRuvDMTabelaIRRF_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvDMFaixaBase_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

// A bracket module with the group and value fields of one of its rows.
struct TnModuloFaixa {
  const char* classe;
  TnParesCampo grupo;
  TnParesCampo valores;
  bool sobreposicaoPrimeiro;
};

const TnModuloFaixa kModulos[] = {
    {"TnRuvDMFaixaINSS", {{"CODIGOTABINSS", "1"}, {"DATAINICIAL", "01/01/2024"}}, {{"ALIQUOTA", "7,50"}, {"DEDUZIR", "0"}},
     false},
    {"TnRuvDMFaixaSalFam", {{"CODIGOTABINSS", "1"}, {"DATAINICIAL", "01/01/2024"}}, {{"VALORSALFAM", "62,04"}}, false},
    {"TnRuvDMFaixaIRRF", {{"DATAINICIAL", "01/02/2024"}}, {{"ALIQUOTA", "7,50"}, {"DEDUZIR", "0"}}, true},
    {"TnRuvDMFaixaIRRFPLR", {{"DATAINICIAL", "01/02/2024"}}, {{"ALIQUOTA", "7,50"}, {"DEDUZIR", "0"}}, true},
};

class FaixaTeste : public fw::teste::TnTesteModulo {
 protected:
  // The official INSS table 1 of 2024 and IRRF table of 01/02/2024 only,
  // without brackets.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FAIXAINSS", "FAIXASALFAM", "FAIXAIRRF"});
    ExecutarSQLDireto("DELETE FROM TABELAINSSPER WHERE DATAINICIAL > '2024-01-01'");
    ExecutarSQLDireto("DELETE FROM TABELAIRRF WHERE DATAINICIAL > '2024-02-01'");
  }
  TnParesCampo Linha(const TnModuloFaixa& m, const char* de, const char* ate) {
    TnParesCampo c = m.grupo;
    c.push_back({"LIMITEDE", de});
    c.push_back({"LIMITEATE", ate});
    c.insert(c.end(), m.valores.begin(), m.valores.end());
    return c;
  }
  // One delivered bracket (ORIGEMDADO 1) from 0.
  void FaixaEntregue(const char* tabela, std::map<std::string, TnValor> colunas) {
    colunas.emplace("LIMITEDE", Dec("0"));
    colunas.emplace("ORIGEMDADO", 1);
    Semear(tabela, colunas);
  }
  void FaixaINSSEntregue() {
    FaixaEntregue("FAIXAINSS", {{"CODIGOTABINSS", 1}, {"DATAINICIAL", Data("01/01/2024")}, {"LIMITEATE", Dec("1412")},
                                {"ALIQUOTA", Dec("7.5")}, {"DEDUZIR", Dec("0")}});
  }
  std::string Tentar(TnDMClientDataSet& dm, const TnModuloFaixa& m, const char* de, const char* ate) {
    const std::string erro = Erro([&] { Digitar(dm, Linha(m, de, ate)); });
    if (dm.nClientDataSet().State() != TnDataSetState::dsBrowse) dm.nClientDataSet().Cancel();
    return erro;
  }
};

TEST_P(FaixaTeste, LimitesChecadosNoGrupoEmTodosOsModulosDeFaixa) {
  for (const TnModuloFaixa& m : kModulos) {
    SCOPED_TRACE(m.classe);
    auto& dm = Abrir(m.classe);
    EXPECT_EQ(Tentar(dm, m, "0,00", "1751,81"), "");
    EXPECT_EQ(Tentar(dm, m, "1751,81", "2000,00"), kMsgLimitesConflitam);  // starts where the other ends
    EXPECT_EQ(Tentar(dm, m, "1751,82", "2000,00"), "");
    EXPECT_EQ(Tentar(dm, m, "2500,00", "2500,00"), "");  // equal limits are a bracket
    EXPECT_EQ(Tentar(dm, m, "3000,00", "2600,00"), kMsgLimiteInvertido);
    // Inverted and overlapping: each side names its first check.
    EXPECT_EQ(Tentar(dm, m, "1500,00", "1000,00"), m.sobreposicaoPrimeiro ? kMsgLimitesConflitam : kMsgLimiteInvertido);
    dm.Gravar();
  }
  // Monthly and profit-sharing brackets of the same date are apart.
  EXPECT_EQ(Linhas("SELECT TIPOALIQUOTA, LIMITEDE, LIMITEATE, ORIGEMDADO FROM FAIXAIRRF ORDER BY 1, 2"),
            "1,0.00,1751.81,2;1,1751.82,2000.00,2;1,2500.00,2500.00,2;2,0.00,1751.81,2;2,1751.82,2000.00,2;"
            "2,2500.00,2500.00,2;");
}

TEST_P(FaixaTeste, OutroGrupoNaoConflitaEOLimiteInferiorEProposto) {
  Semear("TABELAINSSPER", {{"CODIGOTABINSS", 1}, {"DATAINICIAL", Data("01/01/2025")}, {"SALARIOMINIMO", Dec("1518")},
                           {"SALARIOCONTRIB", Dec("8157.41")}, {"ORIGEMDADO", 1}});
  const TnModuloFaixa& inss = kModulos[0];
  auto& dm = Abrir(inss.classe);
  Digitar(dm, Linha(inss, "0,00", "1751,81"));
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOTABINSS").DefinirValor(1);
  EXPECT_TRUE(ds.FieldByName("LIMITEDE").EhNulo());  // no group yet
  ds.FieldByName("DATAINICIAL").DefinirValor(Data("01/01/2024"));
  EXPECT_EQ(ds.FieldByName("LIMITEDE").ComoDecimal(), Dec("1751.82"));
  ds.FieldByName("DATAINICIAL").DefinirValor(Data("01/01/2025"));
  ds.Cancel();
  // The same limits in another period are no conflict; its first bracket
  // gets no proposal.
  ds.Append();
  for (const auto& [c, v] : TnParesCampo{{"CODIGOTABINSS", "1"}, {"DATAINICIAL", "01/01/2025"}})
    DigitarCampo(dm, c, v);
  EXPECT_TRUE(ds.FieldByName("LIMITEDE").EhNulo());
  ds.Cancel();
  EXPECT_EQ(Tentar(dm, {inss.classe, {{"CODIGOTABINSS", "1"}, {"DATAINICIAL", "01/01/2025"}}, inss.valores, false},
                   "0,00", "1751,81"),
            "");
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, LIMITEDE FROM FAIXAINSS ORDER BY 1, 2"), "01/01/2024,0.00;01/01/2025,0.00;");
}

TEST_P(FaixaTeste, NaPaginaDoPeriodoOGrupoVemDoMestre) {
  FaixaEntregue("FAIXASALFAM", {{"CODIGOTABINSS", 1}, {"DATAINICIAL", Data("01/01/2024")}, {"LIMITEATE", Dec("1819.26")},
                                 {"VALORSALFAM", Dec("62.04")}});
  auto& periodo = Abrir("TnRuvDMTabelaINSSPer");
  TnDMClientDataSet& faixas = periodo.CriarDetalhe(periodo.InfoDetalhes().front());
  EXPECT_EQ(faixas.NomeClasse(), "TnRuvDMFaixaSalFam");
  faixas.nClientDataSet().Append();
  EXPECT_EQ(faixas.nClientDataSet().FieldByName("LIMITEDE").ComoDecimal(), Dec("1819.27"));
  EXPECT_EQ(faixas.nClientDataSet().FieldByName("ORIGEMDADO").ComoInteger(), kOrigemDigitado);
  faixas.nClientDataSet().Cancel();
}

// Delivered rows: refused outside import mode; saved once from the module,
// a row is typed and may go.
TEST_P(FaixaTeste, LinhaEntreguePeloSistemaNaoPodeSerExcluida) {
  FaixaINSSEntregue();
  FaixaEntregue("FAIXASALFAM", {{"CODIGOTABINSS", 1}, {"DATAINICIAL", Data("01/01/2024")}, {"LIMITEATE", Dec("1819.26")},
                                 {"VALORSALFAM", Dec("62.04")}});
  for (const auto& [tipo, ate] : {std::pair{1, "2259.20"}, std::pair{2, "7407.11"}})
    FaixaEntregue("FAIXAIRRF", {{"TIPOALIQUOTA", tipo}, {"DATAINICIAL", Data("01/02/2024")}, {"LIMITEATE", Dec(ate)},
                                {"ALIQUOTA", Dec("0")}, {"DEDUZIR", Dec("0")}});
  const char* tabelas[] = {"FAIXAINSS", "FAIXASALFAM", "FAIXAIRRF WHERE TIPOALIQUOTA = 1",
                           "FAIXAIRRF WHERE TIPOALIQUOTA = 2"};
  for (std::size_t i = 0; i < std::size(kModulos); ++i) {
    SCOPED_TRACE(kModulos[i].classe);
    auto& dm = Abrir(kModulos[i].classe);
    TnClientDataSet& ds = dm.nClientDataSet();
    ASSERT_EQ(ds.RecordCount(), 1);
    ds.Delete();
    EXPECT_EQ(Erro([&] { dm.Gravar(); }), kMsgExcluirLancadoSistema);
    dm.Cancelar();
    const std::string restantes = std::string("SELECT COUNT(*) FROM ") + tabelas[i];
    EXPECT_EQ(Linhas(restantes), "1;");
    ds.Edit();
    ds.FieldByName("LIMITEATE").DefinirValor(Dec("1500.00"));
    dm.Gravar();
    EXPECT_EQ(Linhas(std::string("SELECT ORIGEMDADO FROM ") + tabelas[i]), "2;");
    ds.Delete();
    dm.Gravar();
    EXPECT_EQ(Linhas(restantes), "0;");
  }
}

TEST_P(FaixaTeste, ModoImportacaoExcluiLinhaEntregue) {
  FaixaINSSEntregue();
  auto& dm = Abrir("TnRuvDMFaixaINSS");
  dm.SetImportacao(true);
  dm.nClientDataSet().Delete();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FAIXAINSS"), "0;");
}

TEST_P(FaixaTeste, ManutencaoDesligadaDesabilitaValoresEAcoes) {
  SetManutencaoTabelasINSS(Contexto(), false);
  auto& faixas = Abrir<TnRuvDMFaixaINSS>("TnRuvDMFaixaINSS");
  auto& salFam = Abrir<TnRuvDMFaixaSalFam>("TnRuvDMFaixaSalFam");
  auto& periodo = Abrir<TnRuvDMTabelaINSSPer>("TnRuvDMTabelaINSSPer");
  for (const char* c : {"LIMITEDE", "LIMITEATE", "ALIQUOTA", "DEDUZIR"})
    EXPECT_FALSE(faixas.EstadoCampo(c).enabled) << c;
  for (const char* c : {"LIMITEDE", "LIMITEATE", "VALORSALFAM"}) EXPECT_FALSE(salFam.EstadoCampo(c).enabled) << c;
  for (const char* c : {"CODIGOTABINSS", "DATAINICIAL", "SALARIOMINIMO", "SALARIOCONTRIB"})
    EXPECT_FALSE(periodo.EstadoCampo(c).enabled) << c;
  for (TnDataSetAction a : kAcoesDataSet) {
    EXPECT_FALSE(faixas.ActionHabilitada(a));
    EXPECT_FALSE(periodo.ActionHabilitada(a));
  }
  // What the form locks a person cannot do elsewhere either.
  EXPECT_EQ(Erro(faixas, [&] { DigitarCampo(faixas, "ALIQUOTA", "8"); }),
            "A ação Alterar está desabilitada em Faixas INSS");
  EXPECT_EQ(Erro(periodo, [&] { IncluirRegistro(periodo, {{"CODIGOTABINSS", "1"}}); }),
            "A ação Incluir está desabilitada em Períodos Tabela INSS");
  auto& irrf = Abrir<TnRuvDMFaixaIRRF>("TnRuvDMFaixaIRRF");  // not an INSS table
  EXPECT_TRUE(irrf.EstadoCampo("LIMITEDE").enabled);
  EXPECT_TRUE(irrf.ActionHabilitada(TnDataSetAction::Insert));
}

// The HTTP executable only shows the IRRF side: its bracket actions are off,
// and the IRRF table keeps only its deletion.
TEST_P(FaixaTeste, NoExecutavelHTTPAsTabelasIRRFSoSeConsultam) {
  ModosHost(Contexto()).httpExe = true;
  auto& faixas = Abrir<TnRuvDMFaixaIRRF>("TnRuvDMFaixaIRRF");
  for (TnDataSetAction a : kAcoesDataSet) EXPECT_FALSE(faixas.ActionHabilitada(a));
  EXPECT_EQ(Erro(faixas, [&] { IncluirRegistro(faixas, {{"LIMITEATE", "100"}}); }),
            "A ação Incluir está desabilitada em Faixas do IRRF");
  auto& tabela = Abrir<TnRuvDMTabelaIRRF>("TnRuvDMTabelaIRRF");
  EXPECT_FALSE(tabela.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_TRUE(tabela.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_FALSE(tabela.EstadoCampo("DATAINICIAL").enabled);
  EXPECT_FALSE(tabela.EstadoCampo("DEDUCAODEPEND").enabled);
  EXPECT_EQ(tabela.GetDefinicao("CODIGOIMPOSTOPLR").LinkLookupDataSetNome(), "nPellDCImpostoGrupoIRRF");
}

TEST(LimitesFaixa, ConflitoInclusivoSemContarAPropriaFaixa) {
  const std::vector<TnLimitesFaixa> grupo{{Dec("0.00"), Dec("1751.81")}};
  struct Caso {
    const char* de;
    const char* ate;
    bool conflita;
  };
  for (const Caso& c : {Caso{"1751.82", "2000.00", false}, Caso{"1751.81", "2000.00", true},
                        Caso{"0.00", "500.00", false}, Caso{"-10.00", "0.00", true}, Caso{"100.00", "200.00", true}})
    EXPECT_EQ(LimitesConflitam({Dec(c.de), Dec(c.ate)}, grupo), c.conflita) << c.de << "-" << c.ate;
}

// A rate is a percentage: outside 0..100 its row is refused on the field.
TEST_P(FaixaTeste, AliquotaForaDeZeroACemRecusada) {
  for (const TnModuloFaixa& m : {kModulos[0], kModulos[2]}) {
    auto& dm = Abrir(m.classe);
    for (const char* aliquota : {"150", "-5", "100"}) {
      SCOPED_TRACE(std::string(m.classe) + " " + aliquota);
      TnParesCampo linha = Linha(m, "0,00", "1.000,00");
      for (auto& [campo, texto] : linha)
        if (campo == "ALIQUOTA") texto = aliquota;
      EXPECT_EQ(Erro([&] { Digitar(dm, linha); }),
                std::string(aliquota) == "100" ? "" : "ALIQUOTA: Valor inválido para o campo Alíquota");
      dm.Cancelar();
    }
  }
}

// Limits, quotas and the part deducted are never negative: a negative one is
// refused on its field with the field's message.
TEST_P(FaixaTeste, ValoresNegativosRecusadosNoCampo) {
  for (const TnModuloFaixa& m : kModulos) {
    auto& dm = Abrir(m.classe);
    std::vector<std::string> campos{"LIMITEDE", "LIMITEATE"};
    for (const auto& [campo, texto] : m.valores)
      if (campo != "ALIQUOTA") campos.push_back(campo);
    for (const std::string& negativo : campos) {
      SCOPED_TRACE(std::string(m.classe) + " " + negativo);
      TnParesCampo linha = Linha(m, "0,00", "1.000,00");
      for (auto& [campo, texto] : linha)
        if (campo == negativo) texto = "-1,00";
      const std::string rotulo = dm.nClientDataSet().FieldByName(negativo).Rotulo();
      EXPECT_EQ(Erro([&] { Digitar(dm, linha); }), negativo + ": Valor inválido para o campo " + rotulo);
      dm.Cancelar();
    }
  }
}

TAVIREL_NOS_DOIS_MOTORES(FaixaTeste);

}  // namespace
}  // namespace nRuvDMFaixaBase_U_test
}  // namespace corvane
