#include "nOrdenarEventos_U.h"
#include "platform/payroll/rules/nVersaoEvento_U.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <charconv>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace payroll {
namespace nOrdenarEventos_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// ---- The order alone ----

struct TnCasoOrdem {
  const char* nome;
  std::vector<TnNoOrdem> nos;
  std::vector<int> ordem;  // empty: a cycle is expected
  const char* erro = "";
};

TnNoOrdem No(int codigo, std::set<int> referidos = {}) {
  return {codigo, std::string(1, static_cast<char>('A' + codigo % 26)), std::move(referidos)};
}

class OrdemDependencias : public ::testing::TestWithParam<TnCasoOrdem> {};

TEST_P(OrdemDependencias, OrdenaOuNomeiaOCiclo) {
  const TnCasoOrdem& c = GetParam();
  if (c.ordem.empty()) {
    try {
      OrdenarDependencias(c.nos);
      FAIL() << "sem erro";
    } catch (const EnOrdenarEventos& e) {
      EXPECT_EQ(std::string(e.what()), c.erro);
    }
  } else {
    EXPECT_EQ(OrdenarDependencias(c.nos), c.ordem);
  }
}

// Descriptions are the letter of code % 26: 10 K, 20 U, 30 E, 40 O, 5 F.
const TnCasoOrdem kCasosOrdem[] = {
    {"SemReferenciasPeloCodigo", {No(9), No(3), No(5)}, {3, 5, 9}},
    {"CadeiaDescendente", {No(10, {20}), No(20, {30}), No(30)}, {30, 20, 10}},
    {"CadeiaAscendente", {No(30, {20}), No(20, {10}), No(10)}, {10, 20, 30}},
    {"Diamante", {No(40, {20, 30}), No(30, {10}), No(20, {10}), No(10)}, {10, 20, 30, 40}},
    // 5 is free from the start but 7 is not: the tie rule applies only among free items.
    {"EmpateSoEntreLivres", {No(7, {50}), No(5), No(50)}, {5, 50, 7}},
    {"AutorreferenciaNaoOrdena", {No(10, {10}), No(5)}, {5, 10}},
    {"CodigoForaDoCatalogo", {No(10, {999}), No(20)}, {10, 20}},
    {"TotalizadoresPorUltimo", {No(5020), No(4999), No(1), No(5000)}, {1, 4999, 5000, 5020}},
    {"LiquidoDepoisDosTotais",
     {No(5020, {5021, 5022, 5023}), No(5021), No(5022), No(5023), No(1)},
     {1, 5021, 5022, 5023, 5020}},
    {"QuemLeOLiquidoVemDepoisDele", {No(100, {5020}), No(5020), No(1)}, {1, 5020, 100}},
    {"CicloDeDois", {No(10, {20}), No(20, {10})}, {}, "Referência circular entre os eventos: 10 - K, 20 - U, 10 - K"},
    {"CicloContadoDoMenorCodigo",
     {No(30, {10}), No(10, {20}), No(20, {30}), No(1)},
     {},
     "Referência circular entre os eventos: 10 - K, 20 - U, 30 - E, 10 - K"},
    {"CicloAlcancadoPorOutro",
     {No(5, {30}), No(30, {40}), No(40, {30})},
     {},
     "Referência circular entre os eventos: 30 - E, 40 - O, 30 - E"},
};

INSTANTIATE_TEST_SUITE_P(Casos, OrdemDependencias, ::testing::ValuesIn(kCasosOrdem),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(OrdemDependenciasVazia, NadaAOrdenar) { EXPECT_TRUE(OrdenarDependencias({}).empty()); }

// ---- Against the catalogue ----

// Texts are lists of codes ("10,20"); "erro" does not compile.
class TstExtrator : public ITnExtratorReferencias {
 public:
  std::set<int> DaFormula(std::string_view texto) override { return Ler(texto); }
  std::set<int> DoProcedimento(int, std::string_view texto) override { return Ler(texto); }

 private:
  static std::set<int> Ler(std::string_view texto) {
    if (texto == "erro") throw std::runtime_error("não compila");
    std::set<int> r;
    while (!texto.empty()) {
      const auto virgula = texto.find(',');
      const auto parte = texto.substr(0, virgula);
      int n = 0;
      std::from_chars(parte.data(), parte.data() + parte.size(), n);
      r.insert(n);
      texto = virgula == std::string_view::npos ? std::string_view{} : texto.substr(virgula + 1);
    }
    return r;
  }
};

class OrdenarEventosBanco : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"EVENTO", "EVENTOFORMULA", "PROCEDIMENTO", "EVENTOBASE", "OPCAOSISTEMA"});
    Conexao().Executar("INSERT INTO OPCAOSISTEMA (CODIGOOPCAOSISTEMA, ORDEMEVENTO, NOMEUSUARIOORDEMEVENTO) "
                       "VALUES (1, 0, 'ana')");
  }

  // A pay item with every required column at its neutral value.
  void Evento(int codigo, const std::string& descricao, int proced, std::map<std::string, int> switches = {}) {
    const TnTabelaDef& t = TnDicionario::Instancia()->PegarTabela("EVENTO");
    std::string colunas, valores;
    TnParametros p;
    for (const TnColunaDef& c : t.colunas) {
      if (!c.obrigatorio || !c.padrao.empty()) continue;
      TnValor v;
      if (c.nome == "CODIGOEVENTO") v = codigo;
      else if (c.nome == "DESCREVENTO") v = descricao;
      else if (c.nome == "CODIGOPROCED") v = proced;
      else if (switches.count(c.nome)) v = switches[c.nome];
      else if (c.tipo.tipo == TnTipoCampo::Date) v = TnData::DeAnoMesDia(2000, 1, 1);
      else if (c.tipo.tipo == TnTipoCampo::TimeStamp) v = TnDataHora(TnData::DeAnoMesDia(2000, 1, 1));
      else if (c.tipo.tipo == TnTipoCampo::String || c.tipo.tipo == TnTipoCampo::FixedChar)
        v = c.nome == "CODIGOESTRUT" ? "01.01" : "0";
      else v = 0;
      colunas += (colunas.empty() ? "" : ", ") + c.nome;
      valores += (valores.empty() ? ":" : ", :") + c.nome;
      p.Adicionar(c.nome, v);
    }
    Conexao().Executar("INSERT INTO EVENTO (" + colunas + ") VALUES (" + valores + ")", p);
  }
  void Formula(int evento, const char* tipo, const char* texto) {
    Conexao().Executar("INSERT INTO EVENTOFORMULA (CODIGOEVENTO, TIPO, FORMULA) VALUES (:E, :T, :F)",
                       {{"E", evento}, {"T", tipo}, {"F", texto}});
  }
  void Procedimento(int codigo, const char* script) {
    Conexao().Executar("INSERT INTO PROCEDIMENTO (CODIGOPROCED, DESCRPROCED, DETALHPROCED) VALUES (:C, 'P', :S)",
                       {{"C", codigo}, {"S", script}});
  }
  void Base(int evento, int seq, int usado) {
    Conexao().Executar(
        "INSERT INTO EVENTOBASE (CODIGOEVENTOREF, SEQ, SINALEVENTO, CODIGOEVENTOUTIL, TIPO) VALUES (:R, :S, 1, :U, '01')",
        {{"R", evento}, {"S", seq}, {"U", usado}});
  }
  std::string Ordem() { return Linhas("SELECT CODIGOEVENTO FROM EVENTO ORDER BY ORDEMCALCULO"); }
  std::string Marca() { return Linhas("SELECT ORDEMEVENTO, NOMEUSUARIOORDEMEVENTO FROM OPCAOSISTEMA"); }

  // Salary, overtime on the salary's base, a DSR whose formula reads the
  // overtime, an absence subtracting from the INSS base, the INSS, an IRRF
  // that knows nothing of the INSS by its texts, an unrelated item 2, and the
  // net reading the totals.
  void FolhaPequena() {
    Evento(1, "Salário", kProcSalario, {{"INSSMENSAL", 1}, {"IRRFMENSAL", 1}, {"FGTSMENSAL", 1}});
    Evento(2, "Vale", kProcValorInformado);
    Evento(10, "Horas Extras", kProcHoraExtra, {{"INSSMENSAL", 1}, {"IRRFMENSAL", 1}});
    Evento(13, "DSR", 10, {{"INSSMENSAL", 1}});
    Evento(60, "Faltas", kProcFaltasDias, {{"INSSMENSAL", -1}});
    Evento(70, "INSS", kProcINSS, {{"IRRFMENSAL", -1}});
    Evento(71, "IRRF", kProcIRRF);
    Evento(5030, "FGTS", kProcFGTS);
    Evento(5020, "Líquido", kProcLiquido);
    Evento(5021, "Proventos", kProcTotalProventos);
    Evento(5023, "Descontos", kProcTotalDescontos);
    Base(10, 1, 1);
    Formula(13, "01", "10");
    Procedimento(kProcLiquido, "5021,5023");
  }
};

TEST_P(OrdenarEventosBanco, GravaAOrdemELiberaAMarca) {
  FolhaPequena();
  TnOrdenarEventos ordenar(Conexao(), std::make_unique<TstExtrator>());
  ordenar.Processar();
  // 1 first; 2 free; 10 reads 1; 13 reads 10; 60 free; the INSS waits for
  // 1, 10, 13 and 60; the FGTS for 1; the IRRF for 1, 10 and the INSS.
  EXPECT_EQ(Ordem(), "1;2;10;13;60;70;71;5030;5021;5023;5020;");
  EXPECT_EQ(ordenar.Ordem(), (std::vector<int>{1, 2, 10, 13, 60, 70, 71, 5030, 5021, 5023, 5020}));
  EXPECT_EQ(Linhas("SELECT ORDEMCALCULO FROM EVENTO WHERE CODIGOEVENTO = 5020"), "11;");
  EXPECT_EQ(Marca(), "1,;");
  EXPECT_TRUE(ordenar.Avisos().empty());
}

TEST_P(OrdenarEventosBanco, TextoQueNaoCompilaViraAvisoEOrdenaOResto) {
  FolhaPequena();
  Formula(2, "01", "erro");
  Procedimento(kProcHoraExtra, "erro");
  TnOrdenarEventos ordenar(Conexao(), std::make_unique<TstExtrator>());
  ordenar.Processar();
  ASSERT_EQ(ordenar.Avisos().size(), 2u);
  EXPECT_EQ(ordenar.Avisos()[0], "Evento 2 - Vale, fórmula 01: não compila");
  EXPECT_EQ(ordenar.Avisos()[1], "não compila");
  EXPECT_EQ(Ordem(), "1;2;10;13;60;70;71;5030;5021;5023;5020;");
}

TEST_P(OrdenarEventosBanco, CicloNaoMudaNada) {
  FolhaPequena();
  TnOrdenarEventos(Conexao(), std::make_unique<TstExtrator>()).Processar();
  const std::string antes = Ordem();
  // The salary now reads the DSR, which reads the overtime, which reads the salary.
  Formula(1, "31", "13");
  Conexao().Executar("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 0, NOMEUSUARIOORDEMEVENTO = 'ana'");
  TnOrdenarEventos ordenar(Conexao(), std::make_unique<TstExtrator>());
  try {
    ordenar.Processar();
    FAIL() << "sem erro";
  } catch (const EnOrdenarEventos& e) {
    EXPECT_STREQ(e.what(), "Referência circular entre os eventos: 1 - Salário, 13 - DSR, 10 - Horas Extras, 1 - Salário");
  }
  EXPECT_EQ(Ordem(), antes);
  EXPECT_EQ(Marca(), "0,ana;");
}

TEST_P(OrdenarEventosBanco, ImpostoEntreImpostosNaoEsperaOMesmo) {
  // Two INSS items both marked for the INSS base do not wait for each other;
  // an IRRF marked for the INSS makes the INSS wait for it, and the IRRF
  // waits for the INSS: a cycle the user must undo.
  Evento(1, "Salário", kProcSalario, {{"INSSMENSAL", 1}});
  Evento(70, "INSS", kProcINSS, {{"INSSMENSAL", 1}});
  Evento(72, "INSS Outro", kProcINSS, {{"INSSMENSAL", 1}});
  TnOrdenarEventos ordenar(Conexao(), std::make_unique<TstExtrator>());
  ordenar.Processar();
  EXPECT_EQ(Ordem(), "1;70;72;");
  Evento(71, "IRRF", kProcIRRF, {{"INSSMENSAL", 1}});
  EXPECT_THROW(ordenar.Processar(), EnOrdenarEventos);
}

// The alimony, a share of the net, waits for every earning and the INSS, and
// the IRRF for the alimony: the allowance 80 goes before it though its code
// is higher.
TEST_P(OrdenarEventosBanco, PensaoDepoisDosProventosEDoINSS) {
  Evento(1, "Salário", kProcSalario, {{"TIPOEVENTO", 1}});
  Evento(70, "INSS", kProcINSS, {{"TIPOEVENTO", 3}});
  Evento(71, "IRRF", kProcIRRF, {{"TIPOEVENTO", 3}});
  Evento(75, "Pensão", kProcPensaoAlimenticia, {{"TIPOEVENTO", 3}});
  Evento(80, "Gratificação", kProcValorInformado, {{"TIPOEVENTO", 1}});
  TnOrdenarEventos ordenar(Conexao(), std::make_unique<TstExtrator>());
  ordenar.Processar();
  EXPECT_EQ(Ordem(), "1;70;80;75;71;");
}

TEST_P(OrdenarEventosBanco, AtualizarOrdemMarcaOUsuario) {
  Conexao().Executar("DELETE FROM OPCAOSISTEMA");
  AtulizarOrdemEvento(Conexao(), "bia");  // no row yet: created
  EXPECT_EQ(Marca(), "0,bia;");
  TnOrdenarEventos().Processar();  // empty catalogue, the context's connection: released
  EXPECT_EQ(Marca(), "1,;");
  Contexto().DefinirUsuario(3, "ana");
  AtulizarOrdemEvento();  // the context's connection and user
  EXPECT_EQ(Marca(), "0,ana;");
}

// The mark is taken only when free or already the user's (names without
// case); a refusal names the holder and changes nothing.
TEST_P(OrdenarEventosBanco, MarcaDeOutroUsuarioRecusaSemMudar) {
  Conexao().Executar("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 1, NOMEUSUARIOORDEMEVENTO = NULL");
  AtulizarOrdemEvento(Conexao(), "ana");
  EXPECT_EQ(Marca(), "0,ana;");
  AtulizarOrdemEvento(Conexao(), "ANA");
  EXPECT_EQ(Marca(), "0,ANA;");
  try {
    AtulizarOrdemEvento(Conexao(), "bia");
    ADD_FAILURE() << "bia took ana's mark";
  } catch (const EnOrdemEventosOcupada& e) {
    EXPECT_EQ(e.Usuario(), "ANA");
    EXPECT_STREQ(e.what(), "Usuário 'ANA' está alterando o cadastro de eventos, aguarde...");
  }
  EXPECT_EQ(Marca(), "0,ANA;");
  EXPECT_FALSE(Conexao().InTransaction(1));
}

// A module's pending flag: loaded for its own user only, cleared by a
// refusal, run and released on closing.
TEST_P(OrdenarEventosBanco, PendenteDoModulo) {
  Contexto().DefinirUsuario(3, "ana");
  TnOrdemEventosPendente ana;
  ana.Carregar();
  EXPECT_TRUE(ana.Pendente());  // the fixture's mark is ana's
  Contexto().DefinirUsuario(4, "bia");
  TnOrdemEventosPendente bia;
  bia.Carregar();
  EXPECT_FALSE(bia.Pendente());
  EXPECT_THROW(bia.ChecarLivre(), EnOrdemEventosOcupada);
  EXPECT_THROW(bia.Marcar(), EnOrdemEventosOcupada);
  EXPECT_FALSE(bia.Pendente());
  Contexto().DefinirUsuario(3, "ana");
  ana.Marcar();
  ana.ProcessarAoFechar("teste");
  EXPECT_FALSE(ana.Pendente());
  EXPECT_EQ(Marca(), "1,;");
}

INSTANTIATE_TEST_SUITE_P(Firebird, OrdenarEventosBanco, ::testing::Values(fw::teste::kFirebird), fw::teste::NomeDoMotor);

// Two users at once on the server: the second's conditional update waits
// for the first's save and then finds the mark taken.
class OrdemEventosConcorrencia : public OrdenarEventosBanco {};

TEST_P(OrdemEventosConcorrencia, SegundoUsuarioEsperaEPerde) {
  Conexao().Executar("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 1, NOMEUSUARIOORDEMEVENTO = NULL");
  auto outra = OutraConexao();
  Conexao().StartTransaction(1);
  AtulizarOrdemEvento(Conexao(), "ana");  // joins the open save, not yet committed
  auto bia = std::async(std::launch::async, [&] {
    try {
      AtulizarOrdemEvento(*outra, "bia");
      return std::string("bia marcou");
    } catch (const EnOrdemEventosOcupada& e) {
      return e.Usuario();
    }
  });
  EXPECT_EQ(bia.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);  // waits for ana's save
  Conexao().Commit(1);
  EXPECT_EQ(bia.get(), "ana");
  EXPECT_EQ(Marca(), "0,ana;");
}

// The catalogue's version moves with the save that moved it: invisible to
// another connection until committed, gone with a rollback.
TEST_P(OrdemEventosConcorrencia, VersaoDoCatalogoSoComOCommit) {
  auto outra = OutraConexao();
  const std::int64_t antes = LerVersaoEvento(*outra);
  Conexao().StartTransaction(1);
  GravarVersaoEvento(Conexao());
  EXPECT_EQ(LerVersaoEvento(Conexao()), antes + 1);
  Conexao().RollBack(1);
  EXPECT_EQ(LerVersaoEvento(*outra), antes);
  GravarVersaoEvento(Conexao());
  EXPECT_EQ(LerVersaoEvento(*outra), antes + 1);
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, OrdemEventosConcorrencia, ::testing::Values(fw::teste::kPostgreSQL),
                         fw::teste::NomeDoMotor);

}  // namespace
}  // namespace nOrdenarEventos_U_test
}  // namespace payroll
