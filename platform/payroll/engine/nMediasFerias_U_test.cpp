#include "nMediasFerias_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "nGravacaoCalculo_U.h"
#include "platform/payroll/legal/nTabelasLegais_U.h"
#include "platform/payroll/testsupport/nFeriasBancoTeste_U.h"
#include "platform/payroll/testsupport/nTabelasNoBancoTeste_U.h"
#include "platform/payroll/testsupport/nTabelasOficiaisTeste_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll {
namespace nMediasFerias_U_test {

using namespace fw;
using namespace fw::teste;
using namespace payroll::teste;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }
TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }
std::string Texto(const TnDecimal& v) { return v.Arredondar(2).ParaTextoBR(2, false); }

using TnLinha = std::map<std::string, TnValor>;

// Pay items of the cases besides the delivered overtime at 50% (10):
constexpr int kComissao = 80;        // SALCOMIS, values
constexpr int kPremio = 81;          // SALCOMIS, values
constexpr int kValorFormula = 82;    // unmarked, formula 71
constexpr int kHoraFormula = 83;     // unmarked hours, formula 61
constexpr int kNaoVariavel = 84;     // unmarked, no formula: never averaged
constexpr int kSindicato = 7;

// Contract 1 of company 1, period 01/06/2024 to 31/05/2025, monthly periods
// 1 to 13 for the competences 06/2024 (month 1) to 06/2025 (month 13). The
// hourly wage at the start: 3.000,00 / 220 h = 13,6363636364.
class MediasFerias : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"EVENTO", "PROCEDIMENTO", "ESTRUTURA", "EVENTOFORMULA", "PERIODOCALCULO", "CALCULOEVENTO",
                  "FUNCSINDICATO", "SINDEXCECAOMEDIA", "SINDEXCECAOMEDIADET", "SINDEXCECAOMEDIAEVENTO",
                  "IMPOSTOCALCULO", "CALCULOIRRF", "FUNCPERCALCULO", "MEMORIACALCULO", "CALCULOPENSAO", "FERIASEVDCTO",
                  "CFGEMPRESARUV"});
    payroll::teste::GravarLinhasEntregues(Conexao(), {"EVENTO", "PROCEDIMENTO", "ESTRUTURA"});
    auto evento = [&](int codigo, const char* nome, int referencia, TnLinha extras) {
      TnLinha r{{"CODIGOEVENTO", codigo}, {"DESCREVENTO", nome},      {"CODIGOPROCED", kProcValorInformado},
                {"CODIGOESTRUT", "01.01"}, {"REFEREVENTO", referencia}, {"TIPOEVENTO", 1}};
      for (auto& [k, v] : extras) r[k] = v;
      Inserir("EVENTO", r);
    };
    evento(kComissao, "Comissões", 2, {{"SALCOMIS", 1}});
    evento(kPremio, "Prêmio", 2, {{"SALCOMIS", 1}});
    evento(kValorFormula, "Gratificação", 2, {});
    evento(kHoraFormula, "Horas de Sobreaviso", 1, {});
    evento(kNaoVariavel, "Ajuda de Custo", 2, {});
    for (int i = 1; i <= 13; ++i)
      Inserir("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", i}, {"CODIGOTIPOCALC", 1},
                                 {"COMPET", Mes(i)}, {"FECHADO", "1"}});
  }

  // The cases' data (their lambdas take the fixture).
 public:
  void Inserir(const std::string& tabela, const TnLinha& valores) {
    fw::teste::InserirLinhaMinima(Conexao(), tabela, valores);
  }
  static TnData Mes(int i) { return Dia(1, 6, 2024).SomarMeses(i - 1); }

  void Esvaziar() {
    for (const char* t : {"CALCULOEVENTO", "EVENTOFORMULA", "FUNCSINDICATO", "SINDEXCECAOMEDIA", "SINDEXCECAOMEDIADET",
                          "SINDEXCECAOMEDIAEVENTO"})
      Conexao().Executar(std::string("DELETE FROM ") + t);
  }
  // A monthly calculation's row of month i; minutes in the reference.
  void Lancar(int evento, int i, TnDecimal referencia, TnDecimal valor, std::optional<TnDecimal> horaMedia = {},
              std::optional<TnDecimal> valorMedia = {}) {
    TnLinha r{{"CODIGOEMPRESA", 1},    {"CODIGOPERCALCULO", i}, {"CODIGOFUNCCONTR", 1}, {"CODIGOEVENTO", evento},
              {"REFEREVENTO", referencia}, {"VALOREVENTO", valor}, {"ORIGEMDADO", 1}};
    if (horaMedia) r["HORAMEDIA"] = *horaMedia;
    if (valorMedia) r["VALORMEDIA"] = *valorMedia;
    Inserir("CALCULOEVENTO", r);
  }
  void Formula(int evento, const char* tipo) {
    Inserir("EVENTOFORMULA", {{"CODIGOEVENTO", evento}, {"TIPO", tipo}, {"FORMULA", "1"}});
  }
  void Sindicato(int codigo, TnData desde) {
    Inserir("FUNCSINDICATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", desde},
                              {"CODIGOSIND", codigo}, {"SINDICALIZADO", "1"}});
  }
  struct TnExcecao {
    int seq = 1, considMedia = kConsidMediaSomenteMaiores;
    const char* descMenor = "0";
    int tipoValores = kTipoMediaPeriodoAquisitivo, tipoHoras = kTipoMediaPeriodoAquisitivo;
    int forma = kFormaCalculoIndividual;
    std::vector<TnLinhaExcecaoMedia> linhas;
    std::vector<int> eventos;
  };
  void Excecao(const TnExcecao& x, int sindicato = kSindicato) {
    Inserir("SINDEXCECAOMEDIA", {{"CODIGOSIND", sindicato}, {"SEQEXCECAOMEDIA", x.seq},
                                 {"CONSIDMEDIA", x.considMedia}, {"DESCMENORVALMEDIA", x.descMenor},
                                 {"TIPOMEDIAVALVAR", x.tipoValores}, {"FORMACALCULO", x.forma},
                                 {"TIPOMEDIAHORAEXT", x.tipoHoras}});
    int seq = 0;
    for (const auto& l : x.linhas)
      Inserir("SINDEXCECAOMEDIADET", {{"CODIGOSIND", sindicato}, {"SEQEXCECAOMEDIA", x.seq}, {"SEQ", ++seq},
                                      {"MESESMEDIA", l.meses}, {"MAIORMEDIA", l.maiores}, {"DIVMEDIA", l.divisor}});
    for (int ev : x.eventos)
      Inserir("SINDEXCECAOMEDIAEVENTO", {{"CODIGOSIND", sindicato}, {"SEQEXCECAOMEDIA", x.seq}, {"CODIGOEVENTO", ev}});
  }

  // Commissions of 10 x i² in month i: 10, 40, 90, 160, 250, 360, 490, 640,
  // 810, 1.000, 1.210, 1.440 in the period (6.500,00) and 1.690 in 06/2025.
  void Comissoes() {
    for (int i = 1; i <= 13; ++i) Lancar(kComissao, i, {}, TnDecimal(10 * i * i));
  }

  static TnDecimal SalarioHora() { return TnDecimal(3000 * 60).Dividir(220 * 60, kEscalaCalculo); }

  // "code:h=hours x factor,v=values/divisor;..." and the monthly average.
  std::pair<std::string, std::string> Medias(TnData inicioFerias = Dia(1, 7, 2025), TnData fim = Dia(31, 5, 2025)) {
    const TnChaveRecibo chave{1, 1, Dia(1, 6, 2024), inicioFerias, 1};
    std::string texto;
    TnDecimal mensal;
    for (const TnMediaEvento& m : MediasDoRecibo(Conexao(), chave, fim, SalarioHora())) {
      texto += std::to_string(m.codigoEvento) + ":h=" + Texto(m.somaHoras) + "x" + Texto(m.fator) +
               ",v=" + Texto(m.somaValores) + "/" + std::to_string(m.divisor) + ";";
      mensal = mensal + MediaMensalHoras(m, SalarioHora()) + MediaMensalValores(m);
    }
    return {texto, Texto(mensal)};
  }
};

struct TnCasoMedia {
  const char* nome;
  std::function<void(MediasFerias&)> dados;
  TnData inicioFerias, fimPeriodo;
  const char* medias;
  const char* mensal;
};

TEST_P(MediasFerias, TabelaDeCasos) {
  using F = MediasFerias;
  const TnData julho = Dia(1, 7, 2025), fim = Dia(31, 5, 2025);
  const TnCasoMedia casos[] = {
      // An unmarked item without formula is no variable pay.
      {"sem pagamento variável", [](F& f) { f.Lancar(kNaoVariavel, 3, {}, D("500")); }, julho, fim, "", "0,00"},
      // 8 overtime hours (480 minutes) at 50% in each of the 12 months (06/2025
      // is after the period): 96 / 12 = 8 h x 13,6363636364 x 1,5 = 163,64.
      {"horas",
       [](F& f) {
         for (int i = 1; i <= 13; ++i) f.Lancar(kEventoHoraExtra50, i, D("480"), D("163.64"));
       },
       julho, fim, "10:h=96,00x1,50,v=0,00/12;", "163,64"},
      // Values as paid: 6.500,00 / 12 = 541,67.
      {"valores", [](F& f) { f.Comissoes(); }, julho, fim, "80:h=0,00x1,00,v=6500,00/12;", "541,67"},
      // Formula 71's figure 100,00 in months 1 to 11 in place of the value
      // 999,00, month 12 without it: its value 220,00; 1.320,00 / 12 = 110,00.
      // Formula 61's 120 minutes a month in place of the reference 600: 24 h
      // / 12 = 2 h x 13,6363636364 = 27,27. Together 137,27.
      {"fórmulas 61 e 71",
       [](F& f) {
         f.Formula(kValorFormula, "71");
         f.Formula(kHoraFormula, "61");
         for (int i = 1; i <= 11; ++i) f.Lancar(kValorFormula, i, {}, D("999"), {}, D("100"));
         f.Lancar(kValorFormula, 12, {}, D("220"));
         for (int i = 1; i <= 12; ++i) f.Lancar(kHoraFormula, i, D("600"), D("136.36"), D("120"));
       },
       julho, fim, "82:h=0,00x1,00,v=1320,00/12;83:h=24,00x1,00,v=0,00/12;", "137,27"},
      // A collective vacation from 01/12/2024 ends the period's months at
      // 11/2024: 10 + 40 + 90 + 160 + 250 + 360 = 910,00 / 6 = 151,67.
      {"período proporcional", [](F& f) { f.Comissoes(); }, Dia(1, 12, 2024), fim, "80:h=0,00x1,00,v=910,00/6;",
       "151,67"},
      // "Somente Maiores", 12 months, the 3 largest over 3: (1.440 + 1.210 +
      // 1.000) / 3 = 1.216,67.
      {"somente maiores",
       [](F& f) {
         f.Comissoes();
         f.Sindicato(kSindicato, Dia(1, 1, 2024));
         f.Excecao({.linhas = {{12, 3, 3}}, .eventos = {kComissao}});
       },
       julho, fim, "80:h=0,00x1,00,v=3650,00/3;", "1216,67"},
      // The last 6 months of the period: (490 + 640 + 810 + 1.000 + 1.210 +
      // 1.440) / 6 = 931,67.
      {"últimos meses do período",
       [](F& f) {
         f.Comissoes();
         f.Sindicato(kSindicato, Dia(1, 1, 2024));
         f.Excecao({.linhas = {{6, 6, 6}}, .eventos = {kComissao}});
       },
       julho, fim, "80:h=0,00x1,00,v=5590,00/6;", "931,67"},
      // "Últimos Meses": the 3 months before 07/2025, past the period's end:
      // (1.210 + 1.440 + 1.690) / 3 = 1.446,67.
      {"últimos meses antes do início",
       [](F& f) {
         f.Comissoes();
         f.Sindicato(kSindicato, Dia(1, 1, 2024));
         f.Excecao({.tipoValores = kTipoMediaUltimosMeses, .linhas = {{3, 3, 3}}, .eventos = {kComissao}});
       },
       julho, fim, "80:h=0,00x1,00,v=4340,00/3;", "1446,67"},
      // "3 Maiores e 3 Menores" over 6: (1.440 + 1.210 + 1.000 + 10 + 40 +
      // 90) / 6 = 631,67.
      {"3 maiores e 3 menores",
       [](F& f) {
         f.Comissoes();
         f.Sindicato(kSindicato, Dia(1, 1, 2024));
         f.Excecao({.considMedia = kConsidMedia3Maiores3Menores, .linhas = {{12, 12, 6}}, .eventos = {kComissao}});
       },
       julho, fim, "80:h=0,00x1,00,v=3790,00/6;", "631,67"},
      // The smallest month (10,00) left out: 6.490,00 / 11 = 590,00.
      {"desconsidera o menor valor",
       [](F& f) {
         f.Comissoes();
         f.Sindicato(kSindicato, Dia(1, 1, 2024));
         f.Excecao({.descMenor = "1", .linhas = {{12, 12, 11}}, .eventos = {kComissao}});
       },
       julho, fim, "80:h=0,00x1,00,v=6490,00/11;", "590,00"},
      // A 6-month period takes the row of 6 months, the 2 largest over 2:
      // (360 + 250) / 2 = 305,00.
      {"linha do período proporcional",
       [](F& f) {
         f.Comissoes();
         f.Sindicato(kSindicato, Dia(1, 1, 2024));
         f.Excecao({.linhas = {{12, 3, 3}, {6, 2, 2}}, .eventos = {kComissao}});
       },
       Dia(1, 12, 2024), fim, "80:h=0,00x1,00,v=610,00/2;", "305,00"},
      // Two pay items grouped by months: commission 10 x i² and prize 1.500 -
      // 10 x i² make 1.500,00 each month; the 3 largest months 4.500,00 / 3
      // = 1.500,00 (one by one it would be 1.216,67 + 1.453,33).
      {"agrupada por meses",
       [](F& f) {
         f.Comissoes();
         for (int i = 1; i <= 12; ++i) f.Lancar(kPremio, i, {}, TnDecimal(1500 - 10 * i * i));
         f.Sindicato(kSindicato, Dia(1, 1, 2024));
         f.Excecao({.linhas = {{12, 3, 3}}, .eventos = {kComissao, kPremio}});
       },
       julho, fim, "80:h=0,00x1,00,v=4500,00/3;", "1500,00"},
      // Overtime hours by "Últimos Meses" (hours kind): i hours in month i,
      // the 3 months before 07/2025: 11 + 12 + 13 = 36 h / 3 = 12 h x
      // 13,6363636364 x 1,5 = 245,45.
      {"horas pela exceção",
       [](F& f) {
         for (int i = 1; i <= 13; ++i) f.Lancar(kEventoHoraExtra50, i, TnDecimal(60 * i), {});
         f.Sindicato(kSindicato, Dia(1, 1, 2024));
         f.Excecao({.tipoHoras = kTipoMediaUltimosMeses, .linhas = {{3, 3, 3}}, .eventos = {kEventoHoraExtra50}});
       },
       julho, fim, "10:h=36,00x1,50,v=0,00/3;", "245,45"},
      // Hours and values grouped: month i has 1,5 x i weighted hours x
      // 13,6363636364 plus 10 x i²; 117 h x 13,6363636364 = 1.595,45 +
      // 6.500,00 = 8.095,45 / 12 = 674,62.
      {"agrupada de horas e valores",
       [](F& f) {
         f.Comissoes();
         for (int i = 1; i <= 13; ++i) f.Lancar(kEventoHoraExtra50, i, TnDecimal(60 * i), {});
         f.Sindicato(kSindicato, Dia(1, 1, 2024));
         f.Excecao({.forma = kFormaCalculoAgrupado, .linhas = {{12, 12, 12}},
                    .eventos = {kEventoHoraExtra50, kComissao}});
       },
       julho, fim, "10:h=0,00x1,00,v=8095,45/12;", "674,62"},
      // The union at the start (8 since 01/01/2025) has no exception: the
      // earlier union's does not apply; 6.500,00 / 12.
      {"sindicato do início das férias",
       [](F& f) {
         f.Comissoes();
         f.Sindicato(kSindicato, Dia(1, 1, 2024));
         f.Sindicato(8, Dia(1, 1, 2025));
         f.Excecao({.linhas = {{12, 3, 3}}, .eventos = {kComissao}});
       },
       julho, fim, "80:h=0,00x1,00,v=6500,00/12;", "541,67"},
  };
  for (const TnCasoMedia& c : casos) {
    Esvaziar();
    c.dados(*this);
    const auto [medias, mensal] = Medias(c.inicioFerias, c.fimPeriodo);
    EXPECT_EQ(medias, c.medias) << c.nome;
    EXPECT_EQ(mensal, c.mensal) << c.nome;
  }
}

// The monthly calculation stores formulas 61 and 71's figures (null for an
// item without them), and the averages take them: 120 minutes for 61, 100,00
// for 71, in one month of twelve.
TEST_P(MediasFerias, FigurasDasFormulasGravadasETomadas) {
  Formula(kValorFormula, "71");
  Formula(kHoraFormula, "61");
  TnPeriodoFolha periodo;
  periodo.empresa = 1;
  periodo.periodo = 1;
  periodo.tipoCalc = 1;
  periodo.compet = periodo.inicio = Mes(1);
  periodo.fim = Mes(1).FimDoMes();
  periodo.dataPgto = periodo.fim;
  TnDadosContrato d;
  d.empresa = 1;
  d.contrato = 1;
  d.dataAdm = Dia(1, 6, 2024);
  d.dataPgto = periodo.dataPgto;
  TnResultadoContrato r;
  r.empresa = 1;
  r.contrato = 1;
  const auto item = [](int codigo, const char* referencia, const char* valor) {
    TnItemCalculado i;
    i.codigo = codigo;
    i.referencia = D(referencia);
    i.valor = D(valor);
    return i;
  };
  r.itens = {item(kValorFormula, "0", "999"), item(kHoraFormula, "600", "136.36"), item(kComissao, "0", "50")};
  r.itens[0].valorMedia = D("100");
  r.itens[1].horaMedia = D("120");
  TnGravacaoCalculo(Conexao(), periodo, {1}, 0, false).Gravar(d, r);
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, COALESCE(HORAMEDIA, -1.00), COALESCE(VALORMEDIA, -1.00) FROM CALCULOEVENTO "
                   "ORDER BY CODIGOEVENTO"),
            "80,-1.00,-1.00;82,-1.00,100.00;83,120.00,-1.00;");
  // 50,00 / 12 + 100,00 / 12 + 2 h / 12 x 13,6363636364 = 4,17 + 8,33 + 2,27.
  EXPECT_EQ(Medias().first, "80:h=0,00x1,00,v=50,00/12;82:h=0,00x1,00,v=100,00/12;83:h=2,00x1,00,v=0,00/12;");
  EXPECT_EQ(Medias().second, "14,77");
}

// The pure rules at their edges: no months, a divisor of 0 (the count
// taken), "3 Maiores e 3 Menores" with six months or fewer, and the month
// row for a period shorter than every row.
TEST(RegrasMediaFerias, Bordas) {
  TnRegraMedia r;
  r.meses = 0;
  EXPECT_TRUE(MesesDaRegra(r, Dia(1, 6, 2024), Dia(31, 5, 2025), Dia(1, 7, 2025)).empty());
  r.meses = 4;
  r.tipoMeses = kTipoMediaUltimosMeses;
  const auto meses = MesesDaRegra(r, Dia(1, 6, 2024), Dia(31, 5, 2025), Dia(15, 1, 2025));
  ASSERT_EQ(meses.size(), 4u);
  EXPECT_EQ(meses.front(), Dia(1, 9, 2024));
  EXPECT_EQ(meses.back(), Dia(1, 12, 2024));
  r.consideracao = kConsidMedia3Maiores3Menores;
  int tomados = 0;
  EXPECT_EQ(SomaDaRegra(r, {TnDecimal(1), TnDecimal(2), TnDecimal(3), TnDecimal(4)}, &tomados), TnDecimal(10));
  EXPECT_EQ(tomados, 4);
  r.divisor = 0;
  EXPECT_EQ(DivisorDaRegra(r, 4, tomados), 4);
  r.divisor = 12;
  EXPECT_EQ(DivisorDaRegra(r, 4, tomados), 4);
  const auto linha = LinhaDaExcecao({{12, 3, 3}, {6, 2, 2}}, 4);
  ASSERT_TRUE(linha.has_value());
  EXPECT_EQ(linha->meses, 6);
  EXPECT_FALSE(LinhaDaExcecao({}, 12).has_value());
}

TAVIREL_NOS_DOIS_MOTORES(MediasFerias);

// The remuneration a receipt reads (CarregarRecibo): salary 3.000,00 from
// 01/06/2024 at 220 hours, and one fixed entry of an item marked as
// additional salary, priced as the monthly payroll prices an entry.
class RemuneracaoReciboFerias : public payroll::teste::TnTesteBancoFerias {
 protected:
  void SetUp() override {
    TnTesteBancoFerias::SetUp();
    if (IsSkipped()) return;
    Contrato(1, Dia(1, 6, 2024));
    Inserir("RECIBOFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Dia(1, 6, 2024)},
                             {"DATAINICIALFERIAS", Dia(1, 7, 2025)}, {"SEQRECIBOFERIAS", 1},
                             {"DATAFINALFERIAS", Dia(30, 7, 2025)}, {"DIASFERIAS", D("30")},
                             {"DATAPGTO", Dia(27, 6, 2025)}, {"TIPORECIBO", 1}, {"PAGAUMTERCO", "1"},
                             {"ORIGEMDADO", 1}});
  }

 public:
  using TnTesteBancoFerias::Inserir;
  // Pay item 90 without procedure, of the reference kind given, its rate
  // VALORCALCULO, marked as additional salary or not, calculated after the
  // salary, and its fixed entry.
  void Adicional(int referencia, const char* taxa, bool adicional, const char* ref, const char* valor) {
    Inserir("EVENTO", {{"CODIGOEVENTO", 90}, {"DESCREVENTO", "Adicional"}, {"CODIGOESTRUT", "01.01"}, {"REFEREVENTO", referencia}, {"TIPOEVENTO", 1},
                       {"VALORCALCULO", D(taxa)}, {"SALADIC", adicional ? 1 : 0}, {"ORDEMCALCULO", 9000}});
    Inserir("EVENTOFIXO", {{"CODIGOEMPRESA", 1}, {"SEQ", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOEVENTO", 90},
                           {"REFEREVENTO", D(ref)}, {"VALOREVENTO", D(valor)}});
  }
  std::string Remuneracao() {
    TnCacheTabelasLegais tabelas(Conexao());
    const TnChaveRecibo chave{1, 1, Dia(1, 6, 2024), Dia(1, 7, 2025), 1};
    const TnReciboLido r = CarregarRecibo(Conexao(), tabelas, chave, kTipoCalculoFerias);
    return Texto(r.entrada.salarioMensal) + " h" + Texto(r.entrada.salarioHora);
  }
};

TEST_P(RemuneracaoReciboFerias, AdicionaisFixosNaRemuneracao) {
  struct TnCaso {
    const char* nome;
    int referencia;
    const char* taxa;
    bool adicional;
    const char* ref;
    const char* valor;
    const char* esperado;  // the monthly remuneration and the hourly wage (salary only)
    bool comBase = false;
  };
  const TnCaso casos[] = {
      // A value given joins as it is: 3.000,00 + 250,00.
      {"valor", refValor, "0", true, "0", "250", "3250,00 h13,64"},
      // 30% of the salary: 3.000,00 x 30 / 100 = 900,00.
      {"percentual", refPercentual, "0", true, "30", "0", "3900,00 h13,64"},
      // 600 minutes at the hourly wage 3.000,00 / 220 = 13,6363636364 at a rate
      // of 150%: 10 h x 13,6363636364 x 1,5 = 204,55.
      {"horas", refHora, "150", true, "600", "0", "3204,55 h13,64"},
      // 5 days of 3.000,00 / 30 at 100%: 500,00.
      {"dias", refDia, "0", true, "5", "0", "3500,00 h13,64"},
      // 20% of its base, the salary item of the month (formula 31 BsCalcVlr
      // over EVENTOBASE): 3.000,00 x 20 / 100 = 600,00.
      {"percentual da base", refPercentual, "0", true, "20", "0", "3600,00 h13,64", true},
      // Not marked as additional: out of the remuneration.
      {"não adicional", refPercentual, "0", false, "30", "0", "3000,00 h13,64"},
  };
  for (const TnCaso& c : casos) {
    Conexao().Executar("DELETE FROM EVENTOFIXO");
    Conexao().Executar("DELETE FROM EVENTO WHERE CODIGOEVENTO = 90");
    Conexao().Executar("DELETE FROM EVENTOFORMULA");
    Conexao().Executar("DELETE FROM EVENTOBASE");
    Adicional(c.referencia, c.taxa, c.adicional, c.ref, c.valor);
    if (c.comBase) {
      Inserir("EVENTOFORMULA", {{"CODIGOEVENTO", 90}, {"TIPO", "31"}, {"FORMULA", "BsCalcVlr()"}});
      Inserir("EVENTOBASE", {{"CODIGOEVENTOREF", 90}, {"SEQ", 1}, {"SINALEVENTO", 1},
                             {"CODIGOEVENTOUTIL", kEventoSalario}, {"TIPO", "01"}});
    }
    EXPECT_EQ(Remuneracao(), c.esperado) << c.nome;
  }
}

TAVIREL_NOS_DOIS_MOTORES(RemuneracaoReciboFerias);

}  // namespace
}  // namespace nMediasFerias_U_test
}  // namespace payroll
