#include "nTabelasLegais_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {
namespace nTabelasLegais_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }
TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

// Two INSS sets of table 1 (2024 and 2025), a 2025 set of another table,
// the IRRF of 02/2024 and 05/2025 with the brackets of profit sharing beside
// them, and a reduction from 2026.
class TabelasLegaisTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"TABELAINSS", "FAIXAINSS", "FAIXASALFAM", "TABELAIRRF", "FAIXAIRRF", "FAIXAIRRFREDUCAO"});
    Tabela(1, "Empregados", 1);
    Tabela(2, "Contribuinte individual", 13);
    Tabela(3, "Empregados (antiga)", 1);
    // Written out of order: the loader sorts by LIMITEDE.
    FaixaINSS(1, Dia(1, 1, 2024), "2666.69", "4000.03", "12");
    FaixaINSS(1, Dia(1, 1, 2024), "0", "1412.00", "7.5");
    FaixaINSS(1, Dia(1, 1, 2024), "1412.01", "2666.68", "9");
    FaixaINSS(1, Dia(1, 1, 2024), "4000.04", "7786.02", "14");
    FaixaINSS(1, Dia(1, 1, 2025), "4190.84", "8157.41", "14");
    FaixaINSS(1, Dia(1, 1, 2025), "0", "1518.00", "7.5");
    FaixaINSS(1, Dia(1, 1, 2025), "2793.89", "4190.83", "12");
    FaixaINSS(1, Dia(1, 1, 2025), "1518.01", "2793.88", "9");
    FaixaINSS(2, Dia(1, 1, 2025), "0", "8157.41", "20");
    FaixaSalFam(1, Dia(1, 1, 2024), "0", "1819.26", "62.04");
    FaixaSalFam(1, Dia(1, 1, 2025), "0", "1906.04", "65.00");
    TabelaIRRF(Dia(1, 2, 2024), "189.59", "564.80");
    TabelaIRRF(Dia(1, 5, 2025), "189.59", "607.20");
    FaixaIRRF(1, Dia(1, 2, 2024), "0", "2259.20", "0", "0");
    FaixaIRRF(1, Dia(1, 2, 2024), "2259.21", "999999999.99", "7.5", "169.44");
    FaixaIRRF(1, Dia(1, 5, 2025), "2428.81", "2826.65", "7.5", "182.16");
    FaixaIRRF(1, Dia(1, 5, 2025), "0", "2428.80", "0", "0");
    FaixaIRRF(1, Dia(1, 5, 2025), "2826.66", "999999999.99", "15", "394.16");
    FaixaIRRF(2, Dia(1, 5, 2025), "0", "7640.80", "0", "0");  // profit sharing: not monthly
    Executar("INSERT INTO FAIXAIRRFREDUCAO (DATAINICIAL, LIMITEINFERIOR, LIMITESUPERIOR, VALORREDUCAO, FATOR) "
             "VALUES (:D, :DE, :ATE, :V, :F)",
             {{"D", TnDataHora(Dia(1, 1, 2026))}, {"DE", D("0")}, {"ATE", D("5000.00")}, {"V", D("312.89")},
              {"F", D("0")}});
    Executar("INSERT INTO FAIXAIRRFREDUCAO (DATAINICIAL, LIMITEINFERIOR, LIMITESUPERIOR, VALORREDUCAO, FATOR) "
             "VALUES (:D, :DE, NULL, :V, :F)",
             {{"D", TnDataHora(Dia(1, 1, 2026))}, {"DE", D("5000.01")}, {"V", D("978.62")}, {"F", D("0.133145")}});
  }

  void Executar(const char* sql, const TnParametros& p) { Conexao().Executar(sql, p); }
  void Tabela(int codigo, const char* descricao, int categoria) {
    Executar("INSERT INTO TABELAINSS (CODIGOTABINSS, DESCRTABINSS, CATEGORIACONTRIBUINTE) VALUES (:C, :D, :K)",
             {{"C", codigo}, {"D", descricao}, {"K", categoria}});
  }
  void FaixaINSS(int tab, TnData inicio, const char* de, const char* ate, const char* aliquota) {
    Executar("INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA, ORIGEMDADO) "
             "VALUES (:T, :D, :DE, :ATE, :A, 1)",
             {{"T", tab}, {"D", inicio}, {"DE", D(de)}, {"ATE", D(ate)}, {"A", D(aliquota)}});
  }
  void FaixaSalFam(int tab, TnData inicio, const char* de, const char* ate, const char* valor) {
    Executar("INSERT INTO FAIXASALFAM (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, VALORSALFAM, ORIGEMDADO) "
             "VALUES (:T, :D, :DE, :ATE, :V, 1)",
             {{"T", tab}, {"D", inicio}, {"DE", D(de)}, {"ATE", D(ate)}, {"V", D(valor)}});
  }
  void TabelaIRRF(TnData inicio, const char* dependente, const char* simplificado) {
    Executar("INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND, VALORMINRECOL, VALORMINRECOL13, "
             "DEDUCAOSIMPLIFICADA, CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOIMPOSTOCOOP, VARIACAOIMPOSTOCOOP, "
             "ORIGEMDADO) VALUES (:D, :DEP, 10, 10, :S, 561, 1, 588, 1, 1)",
             {{"D", inicio}, {"DEP", D(dependente)}, {"S", D(simplificado)}});
  }
  void FaixaIRRF(int tipo, TnData inicio, const char* de, const char* ate, const char* aliquota,
                 const char* deduzir) {
    Executar("INSERT INTO FAIXAIRRF (TIPOALIQUOTA, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA, ORIGEMDADO, DEDUZIR) "
             "VALUES (:T, :D, :DE, :ATE, :A, 1, :DD)",
             {{"T", tipo}, {"D", inicio}, {"DE", D(de)}, {"ATE", D(ate)}, {"A", D(aliquota)}, {"DD", D(deduzir)}});
  }
  static std::string Erro(const std::function<void()>& f) {
    try {
      f();
    } catch (const EnTabelaLegal& e) {
      return e.what();
    }
    return "(sem erro)";
  }
};

TEST_P(TabelasLegaisTeste, INSSEmVigorNaCompetencia) {
  struct Caso {
    TnData competencia;
    TnData vigencia;
    const char* teto;
    const char* imposto3000;  // see nImpostosFolha_U_test: 258.82 in 2024, 253.41 in 2025
  };
  const Caso casos[] = {
      {Dia(1, 12, 2024), Dia(1, 1, 2024), "7786.02", "258.82"},
      {Dia(1, 1, 2025), Dia(1, 1, 2025), "8157.41", "253.41"},
      {Dia(15, 5, 2025), Dia(1, 1, 2025), "8157.41", "253.41"},
  };
  for (const auto& c : casos) {
    TnTabelaINSS t = CarregarTabelaINSS(Conexao(), 1, c.competencia);
    ASSERT_EQ(t.faixas.size(), 4u);
    EXPECT_EQ(t.vigencia, c.vigencia);
    EXPECT_EQ(t.faixas.front().de, D("0"));
    EXPECT_EQ(t.faixas.back().ate, D(c.teto));
    EXPECT_EQ(CalcularINSSEmpregado(t, D("3000.00")), D(c.imposto3000)) << c.competencia.ParaTextoBR();
  }
  EXPECT_EQ(CarregarTabelaINSS(Conexao(), 2, Dia(1, 3, 2025)).faixas.size(), 1u);
  EXPECT_EQ(Erro([&] { CarregarTabelaINSS(Conexao(), 1, Dia(1, 12, 2023)); }),
            "Tabela de INSS não cadastrada para a competência 12/2023");
  EXPECT_EQ(Erro([&] { CarregarTabelaINSS(Conexao(), 3, Dia(1, 5, 2025)); }),
            "Tabela de INSS não cadastrada para a competência 05/2025");
}

TEST_P(TabelasLegaisTeste, TabelaDaCategoriaDosEmpregados) {
  EXPECT_EQ(CodigoTabINSSDaCategoria(Conexao()), 1);
  EXPECT_EQ(CodigoTabINSSDaCategoria(Conexao(), 13), 2);
  EXPECT_EQ(Erro([&] { CodigoTabINSSDaCategoria(Conexao(), 7); }),
            "Tabela de INSS não cadastrada para a categoria de contribuinte 7");
}

TEST_P(TabelasLegaisTeste, IRRFEmVigorNaDataDePagamento) {
  // Paid on 05/06/2025 for 05/2025: the table of 05/2025, monthly brackets only.
  TnTabelaIRRF t = CarregarTabelaIRRF(Conexao(), Dia(5, 6, 2025));
  EXPECT_EQ(t.vigencia, Dia(1, 5, 2025));
  EXPECT_EQ(t.deducaoDependente, D("189.59"));
  EXPECT_EQ(t.descontoSimplificado, D("607.20"));
  ASSERT_EQ(t.faixas.size(), 3u);
  EXPECT_EQ(t.faixas[1].de, D("2428.81"));
  EXPECT_EQ(t.faixas[1].deduzir, D("182.16"));
  // Paid the day before the new table: the old one.
  TnTabelaIRRF antiga = CarregarTabelaIRRF(Conexao(), Dia(30, 4, 2025));
  EXPECT_EQ(antiga.descontoSimplificado, D("564.80"));
  ASSERT_EQ(antiga.faixas.size(), 2u);
  EXPECT_EQ(antiga.faixas[0].ate, D("2259.20"));
  EXPECT_EQ(Erro([&] { CarregarTabelaIRRF(Conexao(), Dia(31, 1, 2024)); }),
            "Tabela de IRRF não cadastrada para a data de pagamento 31/01/2024");
}

TEST_P(TabelasLegaisTeste, ReducaoSoDesdeSuaVigencia) {
  EXPECT_TRUE(CarregarReducaoIRRF(Conexao(), Dia(31, 12, 2025)).empty());
  auto faixas = CarregarReducaoIRRF(Conexao(), Dia(1, 1, 2026));  // in force from the day itself
  ASSERT_EQ(faixas.size(), 2u);
  EXPECT_EQ(faixas[0].ate, D("5000.00"));
  EXPECT_EQ(faixas[0].valorReducao, D("312.89"));
  EXPECT_FALSE(faixas[1].ate.has_value());
  EXPECT_EQ(faixas[1].fator, D("0.133145"));
}

TEST_P(TabelasLegaisTeste, SalarioFamiliaEmVigor) {
  auto f = CarregarSalarioFamilia(Conexao(), 1, Dia(1, 5, 2025));
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].ate, D("1906.04"));
  EXPECT_EQ(f[0].valor, D("65.00"));
  EXPECT_EQ(CarregarSalarioFamilia(Conexao(), 1, Dia(1, 12, 2024))[0].valor, D("62.04"));
  EXPECT_EQ(Erro([&] { CarregarSalarioFamilia(Conexao(), 2, Dia(1, 5, 2025)); }),
            "Tabela de salário família não cadastrada para a competência 05/2025");
}

TEST_P(TabelasLegaisTeste, CacheLeCadaTabelaUmaVezInclusiveAFalta) {
  TnCacheTabelasLegais cache(Conexao());
  TnTabelasImposto t = cache.Tabelas(1, Dia(1, 5, 2025), Dia(5, 6, 2025));
  ASSERT_NE(t.inss, nullptr);
  EXPECT_EQ(t.inss->faixas.size(), 4u);
  EXPECT_EQ(t.irrf->descontoSimplificado, D("607.20"));
  EXPECT_TRUE(t.reducoesIRRF.empty());
  EXPECT_EQ(t.salarioFamilia.size(), 1u);
  EXPECT_EQ(Erro([&] { cache.TabelaINSS(1, Dia(1, 12, 2023)); }),
            "Tabela de INSS não cadastrada para a competência 12/2023");
  // The rows change underneath: the cache keeps what it read, the failure too.
  Conexao().Executar("DELETE FROM FAIXAINSS");
  FaixaINSS(1, Dia(1, 12, 2023), "0", "1320.00", "7.5");
  EXPECT_EQ(&cache.TabelaINSS(1, Dia(20, 5, 2025)), t.inss);  // same month, same table
  EXPECT_EQ(cache.TabelaINSS(1, Dia(1, 5, 2025)).faixas.size(), 4u);
  EXPECT_EQ(Erro([&] { cache.TabelaINSS(1, Dia(1, 12, 2023)); }),
            "Tabela de INSS não cadastrada para a competência 12/2023");
  cache.Limpar();
  EXPECT_EQ(cache.TabelaINSS(1, Dia(1, 12, 2023)).faixas.size(), 1u);
  EXPECT_EQ(Erro([&] { cache.TabelaINSS(1, Dia(1, 11, 2023)); }),
            "Tabela de INSS não cadastrada para a competência 11/2023");
}

// The newest rows of each table: the income tax's is its reduction of 2026.
// A date of a later year warns, naming the table and its date.
TEST_P(TabelasLegaisTeste, TabelaDeAnoAnteriorAvisa) {
  EXPECT_EQ(VigenciaMaisRecente(Conexao(), TnTabelaLegal::INSS, 1), Dia(1, 1, 2025));
  EXPECT_EQ(VigenciaMaisRecente(Conexao(), TnTabelaLegal::INSS, 9), TnData());
  EXPECT_EQ(VigenciaMaisRecente(Conexao(), TnTabelaLegal::SalarioFamilia, 1), Dia(1, 1, 2025));
  EXPECT_EQ(VigenciaMaisRecente(Conexao(), TnTabelaLegal::IRRF), Dia(1, 1, 2026));
  struct Caso {
    TnTabelaLegal tabela;
    TnData data;
    const char* aviso;
  };
  const Caso casos[] = {
      {TnTabelaLegal::INSS, Dia(1, 12, 2025), ""},
      {TnTabelaLegal::INSS, Dia(1, 1, 2026),
       "Tabela de INSS mais recente de 01/01/2025 aplicada à competência 01/2026: verifique se já há tabela de 2026."},
      {TnTabelaLegal::SalarioFamilia, Dia(1, 3, 2027),
       "Tabela de salário família mais recente de 01/01/2025 aplicada à competência 03/2027: verifique se já há "
       "tabela de 2027."},
      {TnTabelaLegal::IRRF, Dia(5, 12, 2026), ""},
      {TnTabelaLegal::IRRF, Dia(5, 1, 2027),
       "Tabela de IRRF mais recente de 01/01/2026 aplicada ao pagamento de 05/01/2027: verifique se já há tabela de "
       "2027."},
  };
  for (const auto& c : casos) {
    const int codigo = c.tabela == TnTabelaLegal::IRRF ? 0 : 1;
    EXPECT_EQ(AvisoTabelaDesatualizada(c.tabela, VigenciaMaisRecente(Conexao(), c.tabela, codigo), c.data), c.aviso)
        << c.data.ParaTextoBR();
  }
  EXPECT_EQ(AvisoTabelaDesatualizada(TnTabelaLegal::INSS, TnData(), Dia(1, 1, 2030)), "");  // no table: its own error
  // The run's cache tells it once.
  TnCacheTabelasLegais cache(Conexao());
  EXPECT_EQ(cache.AvisoDesatualizada(TnTabelaLegal::INSS, Dia(1, 1, 2026), 1), casos[1].aviso);
  EXPECT_EQ(cache.AvisoDesatualizada(TnTabelaLegal::INSS, Dia(1, 1, 2026), 1), "");
}

TAVIREL_NOS_DOIS_MOTORES(TabelasLegaisTeste);

}  // namespace
}  // namespace nTabelasLegais_U_test
}  // namespace payroll
