/*
 * Builds small in-memory datasets, feeds them to TnDadosValoresContainer and checks the system's
 * and the government's amounts it answers. Itens and Retornos turn short literal lists into
 * datasets; TnCenario bundles such lists with the run's choices, and TnConferencia wires one
 * scenario into a container and collects the step log. The rows share one CPF and, where the
 * column exists, one contract, so cases differ by codes, types and amounts alone. Sub-groups are
 * read after the groups, because they depend on the last group calculation. The EFD-Reinf test
 * wires its own container, since that side reads other datasets.
 */
#include "nRuvConstsConsultaIRRFTrab_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "nRuvConsultaIRRFTrabSQLEFDReinf_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace ostrel {
namespace nRuvConstsConsultaIRRFTrab_U_test {
namespace {

using fw::TnDecimal;
using fw::TnDefTipo;
using fw::TnTipoCampo;
using fw::TnValor;

constexpr const char* kCPF = "11122233344";
// Used both as the rows' CODIGOFUNC and as the container's person code; the two must agree or the
// filters find no rows for the worker.
constexpr int kContrato = 7;

TnDecimal D(const char* v) { return TnDecimal::DeTexto(v); }
TnValor V(const char* v) { return TnValor(D(v)); }

std::unique_ptr<fw::TnClientDataSet> DataSet(const std::vector<std::pair<const char*, TnDefTipo>>& campos) {
  auto ds = std::make_unique<fw::TnClientDataSet>();
  // Fields have to be declared before CreateDataSet, which builds the empty dataset from them.
  for (const auto& [nome, tipo] : campos) ds->AdicionarCampo(nome, tipo);
  ds->CreateDataSet();
  return ds;
}
const TnDefTipo kInt{TnTipoCampo::Integer};
const TnDefTipo kTexto{TnTipoCampo::String, 20};
// Four decimals, because the divergence case rests on a difference of 0.0001 that two decimals
// could not hold.
const TnDefTipo kValor{TnTipoCampo::FMTBCD, 0, 18, 4};

// The payroll's items: CPF, CODIGOFUNC, EVENTO, TIPOEVENTO, ESTRUTURA,
// INCIDENCIA, TIPOCALCULO, VALORTAVIREL.
struct TnItemTeste {
  int incidencia;
  // The sign of a type depends on what is summed: for incidência 11 type 1 adds and type 3
  // subtracts, while for 41 it is the reverse, so 330 of type 3 less 30 of type 1 gives 300.
  int tipo;
  const char* valor;
  const char* estrutura = "";
  int tipoCalculo = 1;
  // Items with the default event count; the taxable income case sets 6000 on an item of 77 to show
  // that it stays out of the sum.
  int evento = 100;
};
// Without comContrato the CODIGOFUNC column is absent, not just null, as in the third parties'
// items. A filter that named the column for them would have no such field to read.
std::unique_ptr<fw::TnClientDataSet> Itens(const std::vector<TnItemTeste>& itens, bool comContrato = true) {
  std::vector<std::pair<const char*, TnDefTipo>> campos{{"CPF", kTexto}, {"EVENTO", kInt}, {"TIPOEVENTO", kInt},
                                                        {"ESTRUTURA", kTexto}, {"INCIDENCIA", kInt},
                                                        {"TIPOCALCULO", kInt}, {"VALORTAVIREL", kValor}};
  if (comContrato) campos.push_back({"CODIGOFUNC", kInt});
  auto ds = DataSet(campos);
  for (const auto& i : itens) {
    ds->Append();
    ds->FieldByName("CPF").DefinirValor(TnValor(kCPF));
    if (comContrato) ds->FieldByName("CODIGOFUNC").DefinirValor(TnValor(kContrato));
    ds->FieldByName("EVENTO").DefinirValor(TnValor(i.evento));
    ds->FieldByName("TIPOEVENTO").DefinirValor(TnValor(i.tipo));
    ds->FieldByName("ESTRUTURA").DefinirValor(TnValor(i.estrutura));
    ds->FieldByName("INCIDENCIA").DefinirValor(TnValor(i.incidencia));
    ds->FieldByName("TIPOCALCULO").DefinirValor(TnValor(i.tipoCalculo));
    ds->FieldByName("VALORTAVIREL").DefinirValor(V(i.valor));
    ds->Post();
  }
  return ds;
}

// S-5002 rows: CODIGORECEITA, CPF, IDEDMDEV, CODIGOFUNC, INCIDENCIA,
// VALORESOCIAL (and TPREND, VALORDEP for the dependants).
struct TnRetornoTeste {
  int incidencia;
  const char* valor;
  const char* receita = "056107";
  // Matters for dependants only: 11 is the monthly pay and 12 the 13th salary, matching the
  // kTipoRenda constants.
  int tpRend = 11;
};
// The dependants' rows differ only in the name of the amount column, VALORDEP instead of
// VALORESOCIAL. TPREND exists in both shapes, so one row type serves the two.
std::unique_ptr<fw::TnClientDataSet> Retornos(const std::vector<TnRetornoTeste>& linhas, bool dependentes = false) {
  auto ds = DataSet({{"CODIGORECEITA", kTexto}, {"CPF", kTexto}, {"IDEDMDEV", kTexto}, {"CODIGOFUNC", kInt},
                     {"INCIDENCIA", kInt}, {"TPREND", kInt}, {dependentes ? "VALORDEP" : "VALORESOCIAL", kValor}});
  for (const auto& l : linhas) {
    ds->Append();
    ds->FieldByName("CODIGORECEITA").DefinirValor(TnValor(l.receita));
    ds->FieldByName("CPF").DefinirValor(TnValor(kCPF));
    ds->FieldByName("IDEDMDEV").DefinirValor(TnValor("FP-" + std::to_string(kContrato)));
    ds->FieldByName("CODIGOFUNC").DefinirValor(TnValor(kContrato));
    ds->FieldByName("INCIDENCIA").DefinirValor(TnValor(l.incidencia));
    ds->FieldByName("TPREND").DefinirValor(TnValor(l.tpRend));
    ds->FieldByName(dependentes ? "VALORDEP" : "VALORESOCIAL").DefinirValor(V(l.valor));
    ds->Post();
  }
  return ds;
}

// The defaults describe a worker with no rows, every beneficiary listed and the analytic query; a
// case names only what it changes.
struct TnCenario {
  TnTipoPessoa tipo = TnTipoPessoa::tpFuncionario;
  std::vector<TnItemTeste> itens;
  std::vector<TnItemTeste> ferias;
  std::vector<TnRetornoTeste> retornos;
  std::vector<TnRetornoTeste> dependentes;
  std::string receita = "056107";
  int listar = kListarIRRFTodos;
  int consulta = kConsultaIRRFAnalitica;
};

// Wires one scenario into a container: run-wide data first, then the person type with its items,
// then the beneficiary. The vacation, dependant and health plan datasets are handed in even when
// empty, since the container would otherwise read them from the database on first use.
class TnConferencia {
 public:
  explicit TnConferencia(const TnCenario& c) {
    parametros_.SetCodigoEmpresa(1);
    parametros_.SetCompet(fw::TnData::DeAnoMesDia(2026, 6, 1));
    parametros_.SetListar(c.listar);
    parametros_.SetConsulta(c.consulta);
    container_.SetarParametros(&parametros_);
    container_.SetarDataSetBaseeSocial(Retornos(c.retornos));
    container_.SetarCdsReciboFerias(Itens(c.ferias));
    container_.SetarCdsDedDepen5002(Retornos(c.dependentes, true));
    container_.SetarCdsPlanoSaude5002(Retornos({}));
    container_.SetarTipoPessoa(c.tipo);
    // The dataset passed here is a temporary that dies at the end of the statement; this works
    // because the container takes a copy. Only workers' items carry the contract column.
    container_.SetarDataSetBaseTavirel(*Itens(c.itens, c.tipo == TnTipoPessoa::tpFuncionario));
    // The callback keeps this object's address, so the object must stay where it was built; the
    // container member, being non-copyable, already rules out copies.
    container_.SetAddLogProcesso([this](const std::string& m) { log_.push_back(m); });
    container_.SetarCRAtual(c.receita);
    container_.SetarCPFAtual(kCPF);
    container_.SetarCodigoPessoa(kContrato);
    container_.SetarEscrituracao(1);
  }
  TnDadosValoresContainer& Container() { return container_; }
  const std::vector<std::string>& Log() const { return log_; }
  // The group of that order number; fails the test when absent.
  TnDadoValor Grupo(int ordem) {
    // Each call asks the container for its groups again and returns the match by value, because
    // the vector is valid only until the next call.
    for (const TnDadoValor& v : container_.PegarGruposValores())
      if (v.Ordem() == ordem) return v;
    ADD_FAILURE() << "sem grupo " << ordem;
    return {};
  }

 private:
  // Declared before the container, which holds its address, so it is destroyed after it.
  TnRuvConsultaIRRFTrabParams parametros_;
  TnDadosValoresContainer container_;
  std::vector<std::string> log_;
};

// The amounts of one group, system side then government side.
struct TnCasoGrupo {
  const char* nome;
  TnCenario cenario;
  int ordem;
  const char* tavirel;
  const char* esocial;
};

TEST(ConsultaIRRFTrabContainer, ValoresDosGrupos) {
  // Taxable income traced: 3000 less 200 is 2800, type 5 and event 6000 are left out, and the
  // vacation's 1000 gives 3800. The government side adds 2800 and 1000 and skips the 5 of receita
  // 356201. With discounts alone the sum is -150, which a worker sees as 0 and a third party as
  // -150. For dependants the monthly run wins over run 21, so 189.59 counts once, and the return
  // of tpRend 12 stays out.
  const TnCasoGrupo casos[] = {
      {"trabalhador: incidência 11 só de descontos dá 0", {.itens = {{11, 3, "100"}, {11, 3, "50"}}}, 1, "0", "0"},
      {"terceiro: mantém o negativo",
       {.tipo = TnTipoPessoa::tpTerceiro, .itens = {{11, 3, "100"}, {11, 3, "50"}}}, 1, "-150", "0"},
      {"tributáveis: folha, férias e retorno",
       {.itens = {{11, 1, "3000"}, {11, 3, "200"}, {11, 5, "999"}, {11, 1, "77", "", 1, 6000}},
        .ferias = {{13, 1, "1000"}},
        .retornos = {{11, "2800"}, {13, "1000"}, {11, "5", "356201"}}},
       1, "3800", "3800"},
      {"restituição de incidência 41 reduz a previdência",
       {.itens = {{41, 3, "330"}, {41, 1, "30"}}, .retornos = {{41, "300"}}}, 2, "300", "300"},
      {"356201: só incidências 14 e 34",
       {.itens = {{14, 1, "500"}, {11, 1, "900"}}, .retornos = {{14, "500", "356201"}}, .receita = "356201"},
       20, "500", "500"},
      {"outra receita: 14 e 34 não contam", {.itens = {{14, 1, "500"}}, .retornos = {{14, "500"}}}, 20, "0", "0"},
      {"imposto retido", {.itens = {{31, 3, "120"}}, .ferias = {{33, 3, "30"}}, .retornos = {{31, "150"}}}, 8, "150",
       "150"},
      {"diárias", {.itens = {{72, 1, "80"}}, .retornos = {{72, "80"}}}, 9, "80", "80"},
      {"terceiro: abono pecuniário 0 dos dois lados",
       {.tipo = TnTipoPessoa::tpTerceiro, .itens = {{75, 1, "100"}}, .retornos = {{75, "100"}}}, 12, "0", "0"},
      {"trabalhador: abono pecuniário", {.itens = {{75, 1, "100"}}, .retornos = {{75, "100"}}}, 12, "100", "100"},
      {"dependentes: o cálculo mensal quando há mais de um",
       {.itens = {{0, 1, "189.59", "98.07.01", 1}, {0, 1, "189.59", "98.07.01", 21}},
        .dependentes = {{0, "189.59"}, {0, "189.59", "056107", 12}}},
       6, "189.59", "189.59"},
      {"plano de saúde: reembolso reduz",
       {.itens = {{9, 3, "200", "97.09.02"}, {9, 1, "50", "97.09.02"}}}, 17, "150", "0"},
      {"13º salário", {.itens = {{12, 1, "2000"}}, .retornos = {{12, "2000"}}}, 18, "2000", "2000"},
      {"sempre zero", {.itens = {{11, 1, "1"}}}, 3, "0", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnConferencia conf(c.cenario);
    const TnDadoValor v = conf.Grupo(c.ordem);
    // Compared as decimals, not text, so 150 and 150.0000 are equal; the text form is there for
    // the failure message.
    EXPECT_TRUE(v.ValorTavirel() == D(c.tavirel)) << v.ValorTavirel().ParaTexto();
    EXPECT_TRUE(v.ValoreSocial() == D(c.esocial)) << v.ValoreSocial().ParaTexto();
    EXPECT_EQ(v.Escrituracao(), 1);
  }
}

// Every order number from 1 to 21 once, the withheld tax 8 in eighth place.
TEST(ConsultaIRRFTrabContainer, VinteEUmGruposComOrdensUnicas) {
  // An empty scenario is enough: in the mode that lists everyone, groups without any amount are
  // still answered.
  TnConferencia conf(TnCenario{});
  const std::vector<TnDadoValor>& grupos = conf.Container().PegarGruposValores();
  // Fatal on a mismatch, since the fixed positions read below would run past a shorter vector.
  ASSERT_EQ(grupos.size(), GruposIRRF().size());
  std::set<int> ordens;
  for (const auto& g : grupos) ordens.insert(g.Ordem());
  // Duplicates collapse in the set, so equal sizes mean no order repeats; with 21 groups and the
  // ends at 1 and 21, no number can be missing either.
  EXPECT_EQ(ordens.size(), grupos.size());
  EXPECT_EQ(*ordens.begin(), 1);
  EXPECT_EQ(*ordens.rbegin(), 21);
  EXPECT_EQ(grupos[6].DescrValor(), "Pensão Alimentícia");
  EXPECT_EQ(grupos[6].Ordem(), 7);
  EXPECT_EQ(grupos[7].Grupo(), "Imposto Retido");
  EXPECT_EQ(grupos[7].Ordem(), 8);
  EXPECT_EQ(grupos[8].DescrValor(), "Diárias");
  EXPECT_EQ(grupos[8].Ordem(), 9);
  EXPECT_TRUE(conf.Container().DadosGerados());
  const std::vector<TnDadoValor>& sub = conf.Container().PegarSubGruposValores();
  ASSERT_EQ(sub.size(), 6u);
  EXPECT_EQ(sub[4].DescrValor(), "Dependentes");
  EXPECT_EQ(sub[4].SubOrdem(), 5);
  // The six sub-groups hang under one group: they share its order 21 and are told apart by
  // SubOrdem.
  EXPECT_EQ(sub[4].Ordem(), 21);
  // The step log: the withheld tax first, the line per group after.
  const auto& log = conf.Log();
  // The search compares whole lines, so the padding spaces inside the text of the group lines are
  // part of what must be kept.
  EXPECT_NE(std::find(log.begin(), log.end(), "APegarImpostoRetido := PegarImpostoRetido"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "APegarRendimentosTrib     )"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "AdicionarOrdem - Result: 8"), log.end());
}

// The listing modes and the simplified query.
TEST(ConsultaIRRFTrabContainer, ModosDeListagem) {
  struct Caso {
    const char* nome;
    TnCenario cenario;
    std::size_t grupos;
    bool gerados;
  };
  // A withheld tax of 0 leaves the beneficiary out of the discount mode. In the divergence mode a
  // tax of 10 against 0 does not count as a difference, while 1000.0001 against 1000 in another
  // group is enough to list all 21 groups. The simplified query answers one group, the withheld
  // tax.
  const Caso casos[] = {
      {"só com desconto, imposto 0", {.itens = {{11, 1, "1000"}}, .listar = kListarIRRFComDesconto}, 0, false},
      {"só com desconto, imposto retido",
       {.itens = {{31, 3, "10"}}, .retornos = {{31, "10"}}, .listar = kListarIRRFComDesconto}, 21, true},
      {"só divergência, apenas o imposto difere",
       {.itens = {{31, 3, "10"}}, .listar = kListarIRRFDivergencia}, 0, false},
      {"só divergência, 0,0001 noutro grupo",
       {.itens = {{11, 1, "1000.0001"}}, .retornos = {{11, "1000"}}, .listar = kListarIRRFDivergencia}, 21, true},
      {"consulta simplificada", {.itens = {{11, 1, "1000"}}, .consulta = kConsultaIRRFSimplificada}, 1, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TnConferencia conf(c.cenario);
    const std::vector<TnDadoValor>& grupos = conf.Container().PegarGruposValores();
    EXPECT_EQ(grupos.size(), c.grupos);
    EXPECT_EQ(conf.Container().DadosGerados(), c.gerados);
    if (c.cenario.consulta == kConsultaIRRFSimplificada && !grupos.empty()) EXPECT_EQ(grupos[0].Ordem(), 8);
    // Sub-groups must be empty both when the beneficiary is left out and in the simplified query,
    // even though the latter did generate data.
    if (!c.gerados || c.cenario.consulta == kConsultaIRRFSimplificada)
      EXPECT_TRUE(conf.Container().PegarSubGruposValores().empty());
  }
}

// The 13th salary's dependants count only when the 13th salary is above 0.
TEST(ConsultaIRRFTrabContainer, DependentesDoDecimoTerceiro) {
  for (const bool comDecimo : {true, false}) {
    SCOPED_TRACE(comDecimo);
    TnCenario c;
    // The item belongs to the 13th salary's integral run, 21, so it is the 3000 of incidência 12
    // that decides whether its 189.59 is shown.
    c.itens = {{0, 1, "189.59", "98.07.03", 21}};
    if (comDecimo) c.itens.push_back({12, 1, "3000"});
    c.dependentes = {{0, "189.59", "056107", 12}};
    TnConferencia conf(c);
    // The result is dropped on purpose: the call leaves the state that PegarSubGruposValores
    // reads.
    conf.Container().PegarGruposValores();
    const std::vector<TnDadoValor>& sub = conf.Container().PegarSubGruposValores();
    ASSERT_EQ(sub.size(), 6u);
    EXPECT_EQ(sub[4].ValorTavirel(), comDecimo ? D("189.59") : TnDecimal());
    // The government's amount does not depend on the system having a 13th salary, so it stays
    // 189.59 in both rounds.
    EXPECT_EQ(sub[4].ValoreSocial(), D("189.59"));
  }
}

// The EFD-Reinf side: a beneficiary's taxable income and withheld tax from
// the system values and the return totals; nature 12001 in 2025 with a
// positive base leaves those at 0 and fills the dividends group, in 2026 the
// reverse; no receita gives 0.
TEST(ConsultaIRRFTrabContainer, LadoEFDReinfEDividendos) {
  struct Caso {
    int ano;
    int natureza;
    const char* receita;
    const char* tributavel;
    const char* imposto;
    const char* dividendos;
  };
  // The rows of nature 12001 are the same for both years, so the year alone moves the result: 2025
  // shows the 5000 as dividends, 2026 shows the base of 1000 and the tax of 150.
  const Caso casos[] = {{2026, 10001, "320801", "1000", "150", "0"}, {2025, 12001, "320801", "0", "0", "5000"},
                        {2026, 12001, "320801", "1000", "150", "0"}, {2026, 10001, "", "0", "0", "0"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.ano) + " " + std::to_string(c.natureza) + " " + c.receita);
    TnRuvConsultaIRRFTrabParams parametros;
    parametros.SetCompet(fw::TnData::DeAnoMesDia(c.ano, 6, 1));
    TnDadosValoresContainer container;
    container.SetarParametros(&parametros);
    // Used only to create the datasets, so the test has the same columns as a real run; no company
    // or competence is needed for that.
    auto sql = TnRuvConsultaIRRFTrabSQLEFDReinf::New();
    auto retorno = sql->CriarCdsXMLRetorno();
    // Values go in by position and must follow the field order of CriarCdsXMLRetorno: company,
    // transaction, CPF, receita, nature, base and tax. The sent dataset below has neither receita
    // nor base.
    retorno->AdicionarLinha({TnValor(1), TnValor(std::int64_t{1}), TnValor(kCPF), TnValor(std::int64_t{320801}),
                             TnValor(c.natureza), TnValor(1000.0), TnValor(150.0)});
    auto envio = sql->CriarCdsXMLEnvio();
    envio->AdicionarLinha({TnValor(1), TnValor(std::int64_t{1}), TnValor(kCPF), TnValor(c.natureza), TnValor(5000.0)});
    container.SetarCdsBaseEFDReinfXMLRetorno(std::move(retorno));
    container.SetarCdsBaseEFDReinfXMLEnvio(std::move(envio));
    container.SetarClassifTrib(99);
    container.SetarTipoPessoa(TnTipoPessoa::tpBeneficiario);
    auto tavirel = DataSet({{"INSCRFEDERAL", kTexto}, {"CODIGONATUREZARENDIMENTO", kInt}, {"CODIGORECEITA", kTexto},
                            {"VALORBASECALCULOTAVIREL", kValor}, {"VALORTAVIREL", kValor}});
    // VALORTAVIREL changes meaning with the nature: the income of 5000 for 12001, the tax of 150
    // for the other.
    tavirel->AdicionarLinha({TnValor(kCPF), TnValor(c.natureza), TnValor("320801"), V("1000"),
                             V(c.natureza == 12001 ? "5000" : "150")});
    container.SetarCdsBaseEFDReinfTavirel(*tavirel);
    container.SetarCRAtual(c.receita);
    container.SetarCPFAtual(kCPF);
    container.SetarCodigoPessoa(1);
    // Value 2 selects the EFD-Reinf side; any other value makes the container answer from the
    // eSocial data.
    container.SetarEscrituracao(2);
    container.SetarCodigoNR(c.natureza);
    const std::vector<TnDadoValor>& grupos = container.PegarGruposValores();
    ASSERT_EQ(grupos.size(), 21u);
    EXPECT_EQ(grupos[0].ValorTavirel(), D(c.tributavel));
    EXPECT_EQ(grupos[0].ValoreSocial(), D(c.tributavel));
    EXPECT_EQ(grupos[7].ValoreSocial(), D(c.imposto));
    EXPECT_EQ(grupos[12].ValorTavirel(), D(c.dividendos));
    EXPECT_EQ(grupos[12].ValoreSocial(), D(c.dividendos));
    EXPECT_EQ(grupos[1].ValorTavirel(), TnDecimal());  // an eSocial group stays 0 on this side
  }
}

}  // namespace
}  // namespace nRuvConstsConsultaIRRFTrab_U_test
}  // namespace ostrel
