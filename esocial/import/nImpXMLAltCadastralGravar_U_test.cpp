/*
 * Tests, through a database connection, how imported S-2205 alterations are selected, staged and
 * marked for the worker and the dependants. SetUp empties the import tables and prepares one
 * contract of company 1; the helpers then seed events and their records, and Estagiar selects,
 * builds and stores the rows of one run. Stored rows feed the NOT EXISTS test of the selections,
 * so running twice within a test shows that nothing is staged again.
 */
#include "nImpXMLAltCadastralGravar_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kCPF = "111.444.777-35";  // as the person and the import keep it
// The selection strips the punctuation from the imported CPF before matching the event, so both
// constants must hold the same number.
constexpr const char* kCPFDigitos = "11144477735";

TnValor Pequeno(int v) { return TnValor(static_cast<std::int16_t>(v)); }
// The text has to be a valid day/month/year date, because the parsed result is dereferenced at
// once.
TnValor Data(const char* br) { return TnValor(*TnData::LerBR(br)); }

// A demo contract whose person carries kCPF, its admission imported and
// written with both cadastral columns ready (3).
class AltCadastralGravarTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base's SetUp does not end this function, so it has to return before
    // touching the connection.
    if (IsSkipped()) return;
    // Leftovers would change the statuses: staged rows hide alterations and old events add rows.
    Esvaziar({"IMPXMLALTFUNCGRAVAR", "IMPXMLALTDEPGRAVAR", "IMPXML", "XML2205EVTALTCADASTRAL",
              "XML2205DADOSTRABALHADOR", "XML2205CONTATO", "XML2205ENDERECO", "XML2205INFODEFICIENCIA",
              "XML2205DEPENDENTE"});
    auto ds = Conexao().Abrir(
        "SELECT C.CODIGOFUNCCONTR, C.CODIGOFUNCPESSOA, C.DATAADM FROM FUNCCONTRATO C WHERE C.CODIGOEMPRESA = 1 "
        "ORDER BY C.CODIGOFUNCCONTR");
    // The lines below read fields of the first row, so SetUp stops here when company 1 has no
    // contract.
    ASSERT_FALSE(ds->IsEmpty());
    contrato_ = ds->FieldByName("CODIGOFUNCCONTR").ComoInteger();
    // The join compares the person's CPF with the imported one as plain text, so both get the same
    // punctuated form. The admission date is copied from the contract for the same reason.
    Conexao().Executar("UPDATE FUNCPESSOA SET CPFFUNC = :C WHERE CODIGOFUNCPESSOA = :P",
                       {{"C", TnValor(std::string(kCPF))}, {"P", ds->FieldByName("CODIGOFUNCPESSOA").Valor()}});
    Semear("IMPXML", {{"CODIGOEMPRESA", Pequeno(1)},
                      {"CPF", TnValor(std::string(kCPF))},
                      {"COLABORADOR", TnValor(std::string("Ana Importada"))},
                      {"DATAADM", ds->FieldByName("DATAADM").Valor()},
                      {"ADMISSAO", Pequeno(4)},
                      {"S2206E2306", Pequeno(-1)},
                      {"S2205FUNC", Pequeno(3)},
                      {"S2205DEP", Pequeno(3)}});
  }

  // An S-2205 of company 1 for kCPF (or another CPF) on that date.
  void Evento(const std::string& id, const char* data, int empresa = 1, const char* cpf = kCPFDigitos) {
    Semear("XML2205EVTALTCADASTRAL", {{"CODIGOEMPRESA", Pequeno(empresa)},
                                      {"IDEVENTO", TnValor(id)},
                                      {"CPFTRAB", TnValor(std::string(cpf))},
                                      {"DTALTERACAO", Data(data)}});
  }
  // Seeds the worker record the selection requires and a contact. Address and disability are not
  // seeded, so their columns are selected as null unless a test adds them. The e-mail is what the
  // tests vary to make two alterations differ.
  void Trabalhador(const std::string& id, const char* nome, const char* email, int empresa = 1) {
    Semear("XML2205DADOSTRABALHADOR", {{"CODIGOEMPRESA", Pequeno(empresa)},
                                       {"IDEVENTO", TnValor(id)},
                                       {"NMTRAB", TnValor(std::string(nome))},
                                       {"SEXO", TnValor(std::string("F"))},
                                       {"RACACOR", Pequeno(8)},
                                       {"ESTCIV", Pequeno(2)},
                                       {"GRAUINSTR", TnValor(std::string("07"))}});
    Semear("XML2205CONTATO", {{"CODIGOEMPRESA", Pequeno(empresa)},
                              {"IDEVENTO", TnValor(id)},
                              {"EMAILPRINC", TnValor(std::string(email))}});
  }
  // An empty cpf is seeded as null to reach the "0" that LinhaAltDep gives. INCTRAB is not seeded
  // at all and is expected as "0" too.
  void Dependente(const std::string& id, int seq, const char* nome, const char* nascimento, const char* cpf) {
    Semear("XML2205DEPENDENTE", {{"CODIGOEMPRESA", Pequeno(1)},
                                 {"IDEVENTO", TnValor(id)},
                                 {"SEQ", Pequeno(seq)},
                                 {"TPDEP", TnValor(std::string("03"))},
                                 {"NMDEP", TnValor(std::string(nome))},
                                 {"DTNASCTO", Data(nascimento)},
                                 {"CPFDEP", *cpf ? TnValor(std::string(cpf)) : TnValor()},
                                 {"SEXODEP", TnValor(std::string("M"))},
                                 {"DEPIRRF", TnValor(std::string("S"))},
                                 {"DEPSF", TnValor(std::string("N"))}});
  }

  // One run of a page: the rows selected for company 1 with their statuses,
  // then staged in its table as the page does.
  std::vector<TnLinhaEstagio> Estagiar(const char* sql, const char* tabela, TnLinhaDaSelecao linha,
                                       TnStatusDaLinha status) {
    auto selecao = Conexao().Abrir(sql, {{"E", Pequeno(1)}});
    // All rows are built before the first one is stored, so a run cannot hide its own alterations.
    std::vector<TnLinhaEstagio> linhas = LinhasEstagio(*selecao, linha, status);
    for (const TnLinhaEstagio& l : linhas) {
      std::map<std::string, TnValor> colunas;
      // Only the name and the value are passed on; the column type is not used by these tests.
      for (const TnColunaEstagio& c : l) colunas[c.coluna] = c.valor;
      Semear(tabela, colunas);
    }
    return linhas;
  }
  std::string Status(const std::vector<TnLinhaEstagio>& linhas) {
    std::string s;
    // Every status is followed by ";", as in "2;3;", and a run without rows gives an empty text.
    for (const TnLinhaEstagio& l : linhas) s += ValorEstagio(l, "STATUS").ComoString() + ";";
    return s;
  }
  std::string EstagiarFunc() {
    return Status(Estagiar(kSQLSelecaoAltFuncGravar, "IMPXMLALTFUNCGRAVAR", LinhaAltFunc, StatusAltFunc));
  }

  int contrato_ = 0;
};

// A later alteration that changes the worker's data is offered again; only
// the same data imported twice in a row is the duplicate.
TEST_P(AltCadastralGravarTeste, WorkerAlterationsByTheirData) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> eventos;  // date, e-mail
    const char* status;
  };
  // In "back to the first" the third alteration equals the first but is compared with the second,
  // so it gets 2. In the last case the duplicate in the middle leaves the first row as the one to
  // compare with.
  for (const Caso& c : std::vector<Caso>{
           {"different data", {{"01/03/2025", "a@x.com"}, {"01/04/2025", "b@x.com"}}, "2;2;"},
           {"the same data twice", {{"01/03/2025", "a@x.com"}, {"01/04/2025", "a@x.com"}}, "2;3;"},
           {"back to the first", {{"01/03/2025", "a@x.com"}, {"01/04/2025", "b@x.com"}, {"01/05/2025", "a@x.com"}},
            "2;2;2;"},
           {"a change after a duplicate",
            {{"01/03/2025", "a@x.com"}, {"01/04/2025", "a@x.com"}, {"01/05/2025", "b@x.com"}},
            "2;3;2;"},
       }) {
    SCOPED_TRACE(c.nome);
    // The cases share one SetUp, so IMPXML has to stay, while the staged rows and events go to let
    // each case start again at EV1.
    Esvaziar({"IMPXMLALTFUNCGRAVAR", "XML2205EVTALTCADASTRAL", "XML2205DADOSTRABALHADOR", "XML2205CONTATO"});
    int n = 0;
    for (const auto& [data, email] : c.eventos) {
      const std::string id = "EV" + std::to_string(++n);
      Evento(id, data);
      Trabalhador(id, "ANA IMPORTADA", email);
    }
    EXPECT_EQ(EstagiarFunc(), c.status);
    EXPECT_EQ(EstagiarFunc(), "");  // re-entering stages nothing more
  }
}

// The values a staged worker row takes, and what is never selected: another
// company's event, another CPF, an admission whose column is not 3.
TEST_P(AltCadastralGravarTeste, WorkerRowValuesAndWhatIsLeftOut) {
  Evento("EV1", "01/03/2025");
  Trabalhador("EV1", "ANA IMPORTADA", "a@x.com");
  Semear("XML2205INFODEFICIENCIA", {{"CODIGOEMPRESA", Pequeno(1)},
                                    {"IDEVENTO", TnValor(std::string("EV1"))},
                                    {"DEFFISICA", TnValor(std::string("S"))},
                                    {"DEFVISUAL", TnValor(std::string("N"))}});
  // EV2 has the right CPF but belongs to company 2, and EV3 belongs to company 1 but has another
  // CPF. Each breaks one join condition, so losing that condition would show as an extra status.
  Evento("EV2", "01/04/2025", 2);
  Trabalhador("EV2", "OUTRA EMPRESA", "o@x.com", 2);
  Evento("EV3", "01/04/2025", 1, "52998224725");
  Trabalhador("EV3", "OUTRO CPF", "c@x.com");
  EXPECT_EQ(EstagiarFunc(), "2;");
  // The name in NOMEFUNC comes from IMPXML and the one in NMTRAB from the event. "F" is read back
  // as 2, "07" as 7, and DEFMENTAL, which was not seeded, as 0.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, NOMEFUNC, CPFFUNC, DATAALTERACAO, NMTRAB, SEXO, RACACOR, ESTADOCIVIL, "
                   "GRAUINSTR, EMAILPRINC, DEFFISICA, DEFVISUAL, DEFMENTAL, STATUS FROM IMPXMLALTFUNCGRAVAR"),
            std::to_string(contrato_) +
                ",Ana Importada,11144477735,01/03/2025,ANA IMPORTADA,2,8,2,7,a@x.com,1,0,0,2;");

  // Without removing the staged row, NOT EXISTS alone would give the empty result and the value 4
  // would not be tested.
  Esvaziar({"IMPXMLALTFUNCGRAVAR"});
  Conexao().Executar("UPDATE IMPXML SET S2205FUNC = 4");
  EXPECT_EQ(EstagiarFunc(), "");
}

// Both dependants of one alteration are staged; the alteration then blocks
// itself; the same dependant again in a row is the duplicate.
TEST_P(AltCadastralGravarTeste, DependantsOfAnAlteration) {
  const auto estagiar = [&] {
    return Status(Estagiar(kSQLSelecaoAltDepGravar, "IMPXMLALTDEPGRAVAR", LinhaAltDep, StatusAltDep));
  };
  Evento("EV1", "10/03/2025");
  Dependente("EV1", 1, "JOAO", "10/03/2005", "52998224725");
  Dependente("EV1", 2, "MARIA", "01/02/2010", "");
  // MARIA follows JOAO but differs in name and birth date, so both get 2.
  EXPECT_EQ(estagiar(), "2;2;");
  EXPECT_EQ(Linhas("SELECT NMDEP, TPDEP, DTNASCTO, SEXODEP, CPFDEP, DEPIRRF, DEPSF, INCTRAB, ENTREGACERT, STATUS "
                   "FROM IMPXMLALTDEPGRAVAR ORDER BY NMDEP"),
            "JOAO,03,10/03/2005,1,529.982.247-25,1,0,0,10/03/2025,2;"
            "MARIA,03,01/02/2010,1,0,1,0,0,10/03/2025,2;");
  EXPECT_EQ(estagiar(), "");

  // Emptying the table makes EV1 selectable again. EV2 has the later date, so its MARIA comes
  // right after the one of EV1 and is the duplicate.
  Esvaziar({"IMPXMLALTDEPGRAVAR"});
  Evento("EV2", "10/04/2025");
  Dependente("EV2", 1, "MARIA", "01/02/2010", "");
  EXPECT_EQ(estagiar(), "2;2;3;");  // JOAO, MARIA, then MARIA again
}

// TEST_P only defines the tests; they need an instantiation such as this to run.
TAVIREL_NOS_DOIS_MOTORES(AltCadastralGravarTeste);

}  // namespace
}  // namespace corvane
