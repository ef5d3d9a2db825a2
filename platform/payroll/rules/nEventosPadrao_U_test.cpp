#include "nEventosPadrao_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/payroll/engine/nDadosCalculo_U.h"
#include "platform/payroll/legal/nImpostosFolha_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"
#include "platform/payroll/formulas/nScriptProcedimento_U.h"
#include "platform/payroll/testsupport/nTabelasOficiaisTeste_U.h"

namespace payroll {
namespace nEventosPadrao_U_test {

using namespace fw;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }

// The delivered rows of one table, each as column -> value.
std::vector<std::map<std::string, TnValor>> LinhasEntregues(std::string_view tabela) {
  std::vector<std::map<std::string, TnValor>> r;
  for (const TnLinhasDef& bloco : TnDicionario::Instancia()->Linhas()) {
    if (bloco.demo || bloco.tabela != tabela) continue;
    for (const TnValores& linha : bloco.linhas) {
      std::map<std::string, TnValor> m;
      for (std::size_t i = 0; i < bloco.colunas.size(); ++i) m[bloco.colunas[i]] = linha[i];
      r.push_back(std::move(m));
    }
  }
  return r;
}

std::map<int, std::string> ScriptsEntregues() {
  std::map<int, std::string> r;
  for (auto& p : LinhasEntregues("PROCEDIMENTO")) r[p["CODIGOPROCED"].ComoInteger()] = p["DETALHPROCED"].ComoString();
  return r;
}

TEST(EventosPadrao, CadaEventoTemProcedimentoQueCompilaEEstruturaEntregue) {
  const auto scripts = ScriptsEntregues();
  std::set<std::string> estruturas;
  for (auto& e : LinhasEntregues("ESTRUTURA")) estruturas.insert(e["CODIGOESTRUT"].ComoString());
  const auto eventos = LinhasEntregues("EVENTO");
  ASSERT_EQ(eventos.size(), 70u);
  for (auto e : eventos) {
    const int codigo = e["CODIGOEVENTO"].ComoInteger();
    const int proced = e["CODIGOPROCED"].ComoInteger();
    EXPECT_TRUE(scripts.count(proced)) << codigo;
    EXPECT_TRUE(estruturas.count(e["CODIGOESTRUT"].ComoString())) << codigo;
    EXPECT_EQ(e["ORIGEMDADO"].ComoInteger(), 1) << codigo;
  }
  for (const auto& [proced, texto] : scripts) EXPECT_NO_THROW(TnScriptProcedimento::Compilar(proced, texto)) << proced;
}

// The codes the engine and the entry rules rely on name the pay items they mean.
TEST(EventosPadrao, CodigosDoCabecalhoBatemComAsLinhas) {
  std::map<int, std::map<std::string, TnValor>> porCodigo;
  for (auto& e : LinhasEntregues("EVENTO")) porCodigo[e["CODIGOEVENTO"].ComoInteger()] = e;
  const std::pair<int, int> eventoProced[] = {
      {kEventoSalario, kProcSalario},           {kEventoHoraExtra50, kProcHoraExtra},
      {kEventoHoraExtra100, kProcHoraExtra},    {kEventoAdicionalNoturno, kProcAdicionalNoturno},
      {kEventoDSRVariaveis, kProcDSRVariaveis}, {kEventoSalarioFamilia, kProcSalarioFamilia},
      {kEventoAdiantamento13, kProcAdiantamento13}, {kEventoDecimoTerceiro, kProcDecimoTerceiro},
      {kEventoFerias, kProcFerias},             {kEventoTercoFerias, kProcTercoFerias},
      {kEventoFeriasPagasNoMes, kProcFeriasPagasNoMes},
      {kEventoAvisoPrevio, kProcAvisoPrevio},   {kEventoFaltasDias, kProcFaltasDias},
      {kEventoFaltasHoras, kProcFaltasHoras},   {kEventoINSS, kProcINSS},
      {kEventoIRRF, kProcIRRF},                 {kEventoLiquido, kProcLiquido},
      {kEventoTotalProventos, kProcTotalProventos}, {kEventoTotalOutrosProventos, kProcTotalOutrosProventos},
      {kEventoTotalDescontos, kProcTotalDescontos}, {kEventoFGTS, kProcFGTS},
      {kEventoMedias13, kProcMedias13},         {kEventoDescontoAdiantamento13, kProcDescontoAdiantamento13},
      {kEventoINSS13, kProcINSS13},             {kEventoIRRF13, kProcIRRF13},
      {kEventoFGTS13, kProcFGTS13},             {kEventoAdiantamentoSalarial, kProcAdiantamentoSalarial},
      {kEventoDescontoAdiantamentoSalarial, kProcDescontoAdiantamentoSalarial},
  };
  for (auto [evento, proced] : eventoProced) {
    ASSERT_TRUE(porCodigo.count(evento)) << evento;
    EXPECT_EQ(porCodigo[evento]["CODIGOPROCED"].ComoInteger(), proced) << evento;
  }
  // Deductions subtract from every base they count in; the taxes count in none.
  for (int falta : {kEventoFaltasDias, kEventoFaltasHoras})
    for (const char* c : {"INSSMENSAL", "FGTSMENSAL", "IRRFMENSAL", "BASESALFAMILIA"})
      EXPECT_EQ(porCodigo[falta][c].ComoInteger(), -1) << falta << c;
  for (int imposto : {kEventoINSS, kEventoIRRF, kEventoFGTS, kEventoSalarioFamilia, kEventoINSS13, kEventoIRRF13,
                      kEventoFGTS13})
    for (const char* c : {"INSSMENSAL", "FGTSMENSAL", "IRRFMENSAL", "BASESALFAMILIA", "INSS13", "FGTS13", "IRRF13"})
      EXPECT_EQ(porCodigo[imposto][c].ComoInteger(), 0) << imposto << c;
  // The 13th salary and its averages count in its own taxes and the
  // employer's 13th base; the first instalment only in the FGTS; the
  // discounts of what was paid in advance in none.
  for (int decimo : {kEventoDecimoTerceiro, kEventoMedias13})
    for (const char* c : {"INSS13", "INSS13EMP", "IRRF13", "FGTS13"}) EXPECT_EQ(porCodigo[decimo][c].ComoInteger(), 1) << decimo << c;
  EXPECT_EQ(porCodigo[kEventoAdiantamento13]["FGTS13"].ComoInteger(), 1);
  for (const char* c : {"INSS13", "IRRF13"}) EXPECT_EQ(porCodigo[kEventoAdiantamento13][c].ComoInteger(), 0) << c;
  for (int desconto : {kEventoDescontoAdiantamento13, kEventoAdiantamentoSalarial, kEventoDescontoAdiantamentoSalarial})
    for (const char* c : {"INSSMENSAL", "FGTSMENSAL", "IRRFMENSAL", "INSS13", "FGTS13", "IRRF13", "INSSMENSALEMP"})
      EXPECT_EQ(porCodigo[desconto][c].ComoInteger(), 0) << desconto << c;
  EXPECT_EQ(ImpostoDoProcedimento(kProcINSS13), TnImpostoProcedimento::INSS);
  EXPECT_EQ(ImpostoDoProcedimento(kProcFGTS13), TnImpostoProcedimento::FGTS);
  EXPECT_EQ(ImpostoDoProcedimento(kProcIRRF), TnImpostoProcedimento::IRRF);
  EXPECT_EQ(ImpostoDoProcedimento(kProcSalario), TnImpostoProcedimento::Nenhum);
  EXPECT_TRUE(EhEventoTotalizador(5023));
  EXPECT_FALSE(EhEventoTotalizador(kEventoFGTS));
}

// ---- The procedures against a calculation that answers from tables ----

const TnTabelaINSS kINSS2025 = payroll::teste::TabelaINSSOficial(2025);
const TnTabelaIRRF kIRRF2025 = payroll::teste::TabelaIRRFOficial(2025);
const std::vector<TnFaixaSalFamilia> kSalFamilia2025{{D("0"), D("1906.04"), D("65.00")}};

class TstCalculo : public ITnContextoCalculo {
 public:
  std::map<std::string, TnDecimal> variaveis;
  std::map<int, TnDecimal> valores;
  TnDecimal salarioHora;

  std::optional<TnDecimal> Variavel(std::string_view nome) override {
    auto it = variaveis.find(std::string(nome));
    return it == variaveis.end() ? std::nullopt : std::optional(it->second);
  }
  std::optional<TnDecimal> CampoPersonalizado(std::string_view) override { return std::nullopt; }
  TnDecimal EventoValor(int e) override { return valores.count(e) ? valores[e] : TnDecimal(); }
  TnDecimal EventoBase(int) override { return {}; }
  TnDecimal EventoReferencia(int) override { return {}; }
  TnDecimal EventoTipo(int, int) override { return {}; }
  TnDecimal HorasDiurnasSituacao(int) override { return {}; }
  TnDecimal HorasNoturnasSituacao(int) override { return {}; }
  TnDecimal DiasAfastamentoNoAno(int) override { return {}; }
  std::optional<TnValorCalculo> Funcao(std::string_view nome, std::span<const TnValorCalculo> argumentos) override {
    if (nome == "BsCalcVlrHora") return TnValorCalculo(salarioHora);
    TnTabelasImposto t;
    t.inss = &kINSS2025;
    t.irrf = &kIRRF2025;
    t.salarioFamilia = kSalFamilia2025;
    return FuncaoImposto(nome, argumentos, t);
  }
};

struct TnCasoProcedimento {
  const char* nota;
  int proced;
  std::map<std::string, TnDecimal> variaveis;
  std::map<int, TnDecimal> valores;
  const char* salarioHora;
  TnResultadoProcedimento inicial;
  const char* valor;
  const char* referencia;  // "" : not compared
  const char* base;
};

TEST(EventosPadrao, ProcedimentosCalculamOQueALeiManda) {
  const auto scripts = ScriptsEntregues();
  const TnCasoProcedimento casos[] = {
      // the days worked earn the salary of the period's days: 3000 x 30 / 30
      {"salario mes inteiro", kProcSalario,
       {{"DiasTrabalhados", 30}, {"Salario", D("3000")}, {"SalarioDoPeriodo", D("3000")}}, {}, "0", {}, "3000", "30",
       "3000"},
      // admitted on 17/03: 1800 x 15 / 30 = 900
      {"salario admissao", kProcSalario,
       {{"DiasTrabalhados", 15}, {"Salario", D("1800")}, {"SalarioDoPeriodo", D("900")}}, {}, "0", {}, "900", "15",
       "1800"},
      // 3000 up to the 15th, 3300 from the 16th: 1500 + 1650; the base shows the salary in force
      {"salario alterado no mes", kProcSalario,
       {{"DiasTrabalhados", 30}, {"Salario", D("3300")}, {"SalarioDoPeriodo", D("3150")}}, {}, "0", {}, "3150", "30",
       "3300"},
      // other days typed: the salary in force, 3300 x 10 / 30
      {"salario dias digitados", kProcSalario,
       {{"DiasTrabalhados", 30}, {"Salario", D("3300")}, {"SalarioDoPeriodo", D("3150")}}, {}, "0", {{}, D("10"), {}},
       "1100", "10", "3300"},
      // 2200 / 220 h = 10.00 an hour; 600 min x 10 x 150 / 6000 = 150
      {"hora extra 50", kProcHoraExtra, {{"ValorCalculo", 50}}, {}, "10", {{}, D("600"), {}}, "150", "600", "10"},
      {"hora extra 100", kProcHoraExtra, {{"ValorCalculo", 100}}, {}, "10", {{}, D("90"), {}}, "30", "90", "10"},
      // 1200 min x 10 x 20 / 6000 = 40
      {"adicional noturno", kProcAdicionalNoturno, {{"ValorCalculo", 20}}, {}, "10", {{}, D("1200"), {}}, "40", "1200", "10"},
      // the variable pay 150 + 40 x 5 Sundays / 26 working days = 36.538461...
      {"dsr", kProcDSRVariaveis, {{"DiasDSR", 5}, {"DiasNormais", 26}, {"BaseDSR", D("190")}}, {}, "0", {},
       "36.5384615385", "5", "190"},
      {"dsr sem variaveis", kProcDSRVariaveis, {{"DiasDSR", 5}, {"DiasNormais", 26}, {"BaseDSR", 0}}, {}, "0", {}, "0", "0",
       "0"},
      // 1800 x 1 / 30 = 60
      {"falta em dias", kProcFaltasDias, {{"Salario", D("1800")}}, {}, "0", {{}, D("1"), {}}, "60", "1", "1800"},
      // 1800 / 220 = 8.1818181818 an hour; 120 min: 16.3636363636
      {"falta em horas", kProcFaltasHoras, {}, {}, "8.1818181818", {{}, D("120"), {}}, "16.3636363636", "120",
       "8.1818181818"},
      // 1.518,00 x 7,5% + 1.275,88 x 9% + 206,12 x 12% = 253.4136; rate 253.41 / 3000 = 8.447%
      {"inss 3000", kProcINSS, {{"BaseINSS", D("3000")}}, {}, "0", {}, "253.41", "8.447", "3000"},
      {"inss sem base", kProcINSS, {{"BaseINSS", 0}}, {}, "0", {}, "0", "0", "0"},
      // paid in 06/2025: legal base 2746.59 (tax 23.83) loses to the simplified 2392.80, exempt
      {"irrf 3000", kProcIRRF, {{"BaseIRRF", D("3000")}, {"DependentesIRRF", 0}, {"PensaoAlimenticia", 0}},
       {{kEventoINSS, D("253.41")}}, "0", {}, "0", "", "2392.80"},
      // 5000 - 509.60 - 2 x 189.59 = 4111.22; x 22.5% - 675.49 = 249.5345
      {"irrf com dependentes", kProcIRRF, {{"BaseIRRF", D("5000")}, {"DependentesIRRF", 2}, {"PensaoAlimenticia", 0}},
       {{kEventoINSS, D("509.60")}}, "0", {}, "249.53", "", "4111.22"},
      // 3000 x 8%
      {"fgts", kProcFGTS, {{"BaseFGTS", D("3000")}, {"AliquotaFGTS", 8}}, {}, "0", {}, "240", "8", "3000"},
      // 2 children x 65.00 x 15 / 30 days
      {"salario familia admissao", kProcSalarioFamilia,
       {{"FilhosSalarioFamilia", 2}, {"BaseSalarioFamilia", D("840")}, {"DiasTrabalhados", 15}}, {}, "0", {}, "65",
       "2", "840"},
      {"salario familia acima do limite", kProcSalarioFamilia,
       {{"FilhosSalarioFamilia", 2}, {"BaseSalarioFamilia", D("1906.05")}, {"DiasTrabalhados", 30}}, {}, "0", {}, "0",
       "2", "1906.05"},
      // 3000 x 3 / 24
      {"13 adiantamento", kProcAdiantamento13, {{"Avos13", 3}, {"Salario", D("3000")}, {"Media13", 0}}, {}, "0", {},
       "375", "3", "3000"},
      // admitted 01/03: 10 twelfths; (3000 + an average of 240) x 10 / 24 = 1350
      {"13 adiantamento com media", kProcAdiantamento13, {{"Avos13", 10}, {"Salario", D("3000")}, {"Media13", 240}},
       {}, "0", {}, "1350", "10", "3240"},
      {"13 salario", kProcDecimoTerceiro, {{"Avos13", 12}, {"Salario", D("3000")}}, {}, "0", {}, "3000", "12", "3000"},
      // 240 x 10 / 12 = 200
      {"13 medias", kProcMedias13, {{"Avos13", 10}, {"Media13", 240}}, {}, "0", {}, "200", "10", "240"},
      {"13 sem medias", kProcMedias13, {{"Avos13", 10}, {"Media13", 0}}, {}, "0", {}, "0", "0", "0"},
      {"13 desconto do adiantamento", kProcDescontoAdiantamento13, {{"Adiantamento13Pago", 1250}}, {}, "0", {}, "1250",
       "", "1250"},
      // 2025 table on 2500: 1518 x 7,5% + 982 x 9% = 202.23; rate 8.089%
      {"inss 13", kProcINSS13, {{"BaseINSS13", D("2500")}}, {}, "0", {}, "202.23", "8.089", "2500"},
      // 2500 - 202.23 = 2297.77, exempt (the simplified 1892.80 ties at 0: the legal base stays)
      {"irrf 13", kProcIRRF13, {{"BaseIRRF13", D("2500")}, {"DependentesIRRF", 0}, {"PensaoAlimenticia", 0}},
       {{kEventoINSS13, D("202.23")}}, "0", {}, "0", "", "2297.77"},
      // 9000 - 1031.58 - 189.59 = 7778.83; x 27,5% - 908.73 = 1230.4483
      {"irrf 13 com dependente", kProcIRRF13, {{"BaseIRRF13", D("9000")}, {"DependentesIRRF", 1}, {"PensaoAlimenticia", 0}},
       {{kEventoINSS13, D("1031.58")}}, "0", {}, "1230.45", "", "7778.83"},
      // 2500 less the 1250 deposited with the first instalment, at 8%
      {"fgts 13", kProcFGTS13, {{"BaseFGTS13", D("2500")}, {"BaseFGTS13Paga", D("1250")}, {"AliquotaFGTS", 8}}, {}, "0",
       {}, "100", "8", "1250"},
      {"fgts 13 sem base", kProcFGTS13, {{"BaseFGTS13", 0}, {"BaseFGTS13Paga", D("1250")}, {"AliquotaFGTS", 8}}, {}, "0",
       {}, "0", "8", "0"},
      // 40% of 3000 for a whole month; admitted on 17/03, 15 days: 600
      {"adiantamento salarial", kProcAdiantamentoSalarial,
       {{"Salario", D("3000")}, {"PercentualAdiantamento", 40}, {"DiasTrabalhados", 30}}, {}, "0", {}, "1200", "40",
       "3000"},
      {"adiantamento salarial admissao", kProcAdiantamentoSalarial,
       {{"Salario", D("3000")}, {"PercentualAdiantamento", 40}, {"DiasTrabalhados", 15}}, {}, "0", {}, "600", "40",
       "3000"},
      {"desconto do adiantamento", kProcDescontoAdiantamentoSalarial, {{"AdiantamentoPago", 1200}}, {}, "0", {}, "1200",
       "", "1200"},
      // 20 days of 3000: 2000, its third 666.6666666667
      {"ferias", kProcFerias, {{"Salario", D("3000")}}, {}, "0", {{}, D("20"), {}}, "2000", "20", "3000"},
      {"terco de ferias", kProcTercoFerias, {}, {{kEventoFerias, D("2000")}}, "0", {}, "666.6666666667", "", "2000"},
      // 33 days of notice on 3000: 3300
      {"aviso previo", kProcAvisoPrevio, {{"Salario", D("3000")}}, {}, "0", {{}, D("33"), {}}, "3300", "33", "3000"},
      {"liquido", kProcLiquido, {{"DependentesIRRF", 2}},
       {{kEventoTotalProventos, D("900")}, {kEventoTotalOutrosProventos, D("65")}, {kEventoTotalDescontos, D("123")}},
       "0", {}, "842", "", "2"},
      {"total de descontos", kProcTotalDescontos, {{"TotalDescontos", D("123")}}, {}, "0", {}, "123", "", "0"},
      // a value typed as it is; a reference alone priced at VALORCALCULO
      {"valor informado", kProcValorInformado, {{"ValorCalculo", 7}}, {}, "0", {D("50"), D("3"), {}}, "50", "3", "0"},
      {"referencia informada", kProcValorInformado, {{"ValorCalculo", 7}}, {}, "0", {{}, D("3"), {}}, "21", "3", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nota);
    TstCalculo calculo;
    calculo.variaveis = c.variaveis;
    calculo.valores = c.valores;
    calculo.salarioHora = D(c.salarioHora);
    const auto script = TnScriptProcedimento::Compilar(c.proced, scripts.at(c.proced));
    const TnResultadoProcedimento r = script.Executar(calculo, c.inicial);
    auto comparar = [](const std::optional<TnDecimal>& obtido, const char* esperado) {
      if (*esperado) {
        EXPECT_EQ(obtido.value_or(TnDecimal()), D(esperado));
      }
    };
    comparar(r.valor, c.valor);
    comparar(r.referencia ? std::optional(r.referencia->Arredondar(3)) : std::nullopt, c.referencia);
    comparar(r.base, c.base);
  }
}

// ---- The delivered set in a database ----

class EventosPadraoBanco : public fw::teste::TnTesteBanco {};

// The delivered ORDEMCALCULO is the order the ordering gives the set, so a
// new database calculates right before anyone reorders.
TEST_P(EventosPadraoBanco, OrdemEntregueEAQueOrdenarDa) {
  CriarOuAtualizarEsquema(Conexao());
  const std::string entregue = Linhas("SELECT CODIGOEVENTO FROM EVENTO ORDER BY ORDEMCALCULO");
  TnOrdenarEventos ordenar(Conexao());
  ordenar.Processar();
  EXPECT_TRUE(ordenar.Avisos().empty()) << ordenar.Avisos().front();
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO FROM EVENTO ORDER BY ORDEMCALCULO"), entregue);
  // The taxes after what they tax, the alimony after the earnings and the
  // INSS, the IRRF after both, the totalisers last.
  EXPECT_EQ(entregue,
            "1;10;11;12;13;30;31;32;33;35;40;41;42;50;60;61;65;150;151;152;153;154;155;156;157;158;159;160;161;162;163;"
            "164;165;166;167;168;169;170;171;172;173;174;180;181;182;20;183;184;185;186;70;72;187;188;189;190;75;71;73;"
            "191;192;5030;5031;5032;5033;5034;5021;5022;5023;5020;");
  // A run orders its own catalogue the same way.
  TnCatalogoCalculo catalogo = CarregarCatalogoCalculo(Conexao());
  OrdenarCatalogo(catalogo);
  std::vector<std::pair<int, int>> lugares;
  for (const TnEventoCalculo& e : catalogo.eventos) lugares.emplace_back(e.ordem, e.codigo);
  std::sort(lugares.begin(), lugares.end());
  std::string daExecucao;
  for (auto [lugar, codigo] : lugares) daExecucao += std::to_string(codigo) + ";";
  EXPECT_EQ(daExecucao, entregue);
}

INSTANTIATE_TEST_SUITE_P(Firebird, EventosPadraoBanco, ::testing::Values(fw::teste::kFirebird), fw::teste::NomeDoMotor);

}  // namespace
}  // namespace nEventosPadrao_U_test
}  // namespace payroll
