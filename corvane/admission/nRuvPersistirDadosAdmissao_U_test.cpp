/*
 * Exercises the admission driver against a database, from the staged rows to the final tables. The
 * fixture stages a full admission, scripts the answers to the dialog and reads results back as
 * text, so the checks compare stored rows and not calls. Two subclasses inject a failure, one
 * through the factory and one through the clean-up, to show that the transaction undoes work
 * already done. The remaining cases cover refusal, the cloud host, workers taxed abroad, the old
 * preliminary layout and a table code without a writer.
 */
#include "nRuvPersistirDadosAdmissao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nAdmissaoTeste_U.h"
#include "nRuvPersistirAdmissaoFactory_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvPersistirDadosAdmissao_U_test {

using namespace fw;
namespace {

// The tests look for this exact text, which shows that the driver passes the message of the
// failure through its rollback unchanged.
constexpr const char* kFalhaInjetada = "Falha injetada";

// The factory failing once the writer of `tabela` has written.
class TnFabricaFalhando : public TPersistirAdmissaoFactory {
 public:
  explicit TnFabricaFalhando(TnPersistirDadosAdmissaoEn tabela) : tabela_(tabela) {}
  iPersistirDadosFactory& Persistir(TnPersistirDadosAdmissaoEn tabela) override {
    // The real writer runs first, so its rows are already in the open transaction when the failure
    // comes. Throwing before it would leave that table's own undo untested.
    TPersistirAdmissaoFactory::Persistir(tabela);
    if (tabela == tabela_) throw std::runtime_error(kFalhaInjetada);
    return *this;
  }

 private:
  TnPersistirDadosAdmissaoEn tabela_;
};

// The driver failing in the writer of `tabela`, or after the clean-up.
class TnDriverFalhando : public TnPersistirDadosAdmissao {
 public:
  // With a table, the failure comes from the factory at that table; with nullopt, the writers
  // succeed and the failure comes from the clean-up.
  explicit TnDriverFalhando(std::optional<TnPersistirDadosAdmissaoEn> tabela) : tabela_(tabela) {}

 protected:
  std::unique_ptr<iPersistirDadosFactory> CriarFabrica() override {
    if (tabela_) return std::make_unique<TnFabricaFalhando>(*tabela_);
    return TnPersistirDadosAdmissao::CriarFabrica();
  }
  void ExcluirDadosRascunho() override {
    // The real deletes run before the throw, so the staging rows are gone inside the transaction
    // and only a rollback can bring them back.
    TnPersistirDadosAdmissao::ExcluirDadosRascunho();
    if (!tabela_) throw std::runtime_error(kFalhaInjetada);
  }

 private:
  std::optional<TnPersistirDadosAdmissaoEn> tabela_;
};

// Stages data and reads it back for the tests below. The helpers work on company 1, and DoContrato
// and Persistir also on kContrato, so a test using another contract has to set the driver's keys
// itself.
class PersistirDadosAdmissaoTeste : public corvane::teste::TnAdmissaoTeste {
 protected:
  static constexpr int kContrato = 9401;
  // A staged admission with a child, the parents' names, a portability row
  // and a proportional insurance.
  void EncenarCompleta(const TnColunas& obrigatorios = {}, const TnColunas& naoObrigatorios = {}) {
    TnColunas dob{{"PAI", "José Novo"}, {"MAE", "Maria Nova"}, {"CODIGOESTABIL", 1}};
    // A column given by the caller replaces the default of the same name, or is added to the row
    // if there is none.
    for (const auto& [c, v] : obrigatorios) dob[c] = v;
    TnColunas dnob{{"CODIGOSEGUROPROP", 5}, {"NUMEROAPOLICEPROP", "AP-5"},
                   {"DATAVALIDADEPROP", TnValor(fw::teste::Data("31/12/2030"))}, {"CODIGOSEGURO", 0}};
    for (const auto& [c, v] : naoObrigatorios) dnob[c] = v;
    Encenar(kContrato, TnValor(0), dob, "", "321.654.987-00", {}, dnob);
    // The CPF has to match the one passed to Encenar, because the clean-up finds staged dependants
    // by CPF. The child is staged as number 1 but is stored as 3, after the mother and the father.
    Semear("DEPENDENTERASCUNHO", {{"CODIGOEMPRESA", 1}, {"CPFFUNC", "321.654.987-00"},
                                  {"DATAADM", TnValor(fw::teste::Data("01/04/2026"))}, {"CODIGODEPEND", 1},
                                  {"NOMEDEPEND", "Ana Nova"}, {"DATANASC", TnValor(fw::teste::Data("10/10/2020"))},
                                  {"PARENTESCO", "01"}, {"SEXO", 2},
                                  {"ENTREGACERT", TnValor(fw::teste::Data("02/04/2026"))}});
    // Staging does not count this table, so the row can outlive the clean-up while the count still
    // drops to 0.
    Semear("ESOCIALPORTABILIDADE", {{"CODIGOEMPRESA", 1}, {"CPF", "321.654.987-00"},
                                    {"DATAADM", TnValor(fw::teste::Data("01/04/2026"))}});
  }
  // Results come back as one string, with commas between columns and a semicolon closing each row:
  // two columns of one row read "01/04/2026,2;". The default order "1" sorts by the first selected
  // column.
  std::string DoContrato(const std::string& colunas, const std::string& tabela, const std::string& ordem = "1") {
    return Linhas("SELECT " + colunas + " FROM " + tabela + " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                  std::to_string(kContrato) + " ORDER BY " + ordem);
  }
  int Conta(const std::string& tabela, const std::string& condicao) {
    return Um("SELECT COUNT(*) FROM " + tabela + " WHERE " + condicao);
  }
  // One row in each of the three tables gives 3 for a complete staging, and 0 once the admission
  // is integrated. A test that stages more rows must expect another number.
  int Staging() {
    return Conta("DADOSOBRIGATORIOSADMISSAO", "CODIGOEMPRESA = 1") +
           Conta("DADOSNAOOBRIGATORIOSADMISSAO", "CODIGOEMPRESA = 1") +
           Conta("DEPENDENTERASCUNHO", "CODIGOEMPRESA = 1");
  }
  bool Persistir(TnPersistirDadosAdmissao& driver) {
    driver.CodigoEmpresa = 1;
    driver.CodigoFuncContr = kContrato;
    return driver.PersistirDadosAdmissao();
  }
};

TEST_P(PersistirDadosAdmissaoTeste, SemDadosObrigatoriosOuRecusadaNadaGrava) {
  // Only the preliminary record exists here, so the refusal comes from the missing required data.
  Semear("FUNCCONTRATOPRE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", kContrato}, {"CPFFUNC", "1"}});
  auto& roteiro = Responder({});
  TnPersistirDadosAdmissao sem;
  EXPECT_EQ(Erro([&] { Persistir(sem); }), kMsgSemDadosObrigatoriosAdmissao);
  // No question was recorded, which fixes the order: validation first, dialog second.
  EXPECT_TRUE(roteiro.Perguntas().empty());
  Esvaziar({"FUNCCONTRATOPRE"});

  EncenarCompleta();
  auto& nao = Responder({"Não"});
  TnPersistirDadosAdmissao recusada;
  EXPECT_FALSE(Persistir(recusada));
  ASSERT_EQ(nao.Perguntas().size(), 1u);
  EXPECT_EQ(nao.Perguntas()[0].texto, kPerguntaPersistirAdmissao);
  // The order of the captions matters, since the driver recognises a refusal by the position of
  // "Não", which is 1.
  EXPECT_EQ(nao.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
  EXPECT_EQ(Conta("FUNCCONTRATO", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + std::to_string(kContrato)), 0);
  // The three staged rows are still there, so a refused admission can be finished later.
  EXPECT_EQ(Staging(), 3);
}

TEST_P(PersistirDadosAdmissaoTeste, SimGravaAdmissaoInteira) {
  // Emptied first so that the "Nenhum" row checked further down can only come from this run.
  Esvaziar({"LOCALCONTABIL"});
  EncenarCompleta();
  ControleAdmissao().codigoDirFerias = 1;
  // Counted beforehand because the database may already hold people; the check is for one more,
  // not for a fixed total.
  const int pessoas = Um("SELECT COUNT(*) FROM FUNCPESSOA");
  Responder({"Sim"});
  TnPersistirDadosAdmissao driver;
  ASSERT_TRUE(Persistir(driver));
  EXPECT_TRUE(driver.TemDependenteRascunho());
  EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCPESSOA"), pessoas + 1);
  EXPECT_EQ(DoContrato("DATAADM", "FUNCCONTRATO"), "01/04/2026;");
  // The first 13 characters are exactly "01/04/2026,1;", so only the first period is compared and
  // later ones may follow.
  EXPECT_EQ(DoContrato("DATAINICIAL, SITPERIODO", "PERIODOAQUIS").substr(0, 13), "01/04/2026,1;");
  // The histories.
  EXPECT_EQ(DoContrato("DATAINICIAL, ORIGEMDADO", "FUNCCARGO"), "01/04/2026,2;");
  EXPECT_EQ(DoContrato("DATAINICIAL", "FUNCLEGAIS"), "01/04/2026;");
  EXPECT_EQ(DoContrato("DATATRANSF, TIPOTRANSF", "FUNCLOCAL"), "01/04/2026,1;");
  EXPECT_EQ(DoContrato("DATAINICIAL", "FUNCESCALA"), "01/04/2026;");
  // Nothing stands between the comma and the semicolon: the first salary has no DATAEFEITO.
  EXPECT_EQ(DoContrato("SEQ, DATAEFEITO", "FUNCSALARIO"), "1,;");
  EXPECT_EQ(DoContrato("CODIGOSIND", "FUNCSINDICATO"), "0;");
  // The staging has CODIGOSEGURO 0, which leaves no insurance row, while CODIGOSEGUROPROP 5
  // produces the proportional one checked next.
  EXPECT_EQ(DoContrato("COUNT(*)", "FUNCSEGURO"), "0;");
  EXPECT_EQ(DoContrato("CODIGOSEGURO, NUMEROAPOLICE, DATAVALIDADE", "FUNCSEGUROPROP"), "5,AP-5,31/12/2030;");
  EXPECT_EQ(DoContrato("DATAFINAL", "FUNCESTABIL"), "31/12/2099;");
  EXPECT_EQ(DoContrato("DATAINICIAL, UTILIZACARTEIRADIGITAL", "FUNCCTPS"), "01/04/2026,1;");
  EXPECT_EQ(DoContrato("DATAINICIAL, PERCTRANSF", "FUNCADICIONAL"), "01/04/2026,0.00;");
  EXPECT_EQ(DoContrato("DATAOPCAO", "FUNCLOCALCTB"), "01/04/2026;");
  EXPECT_EQ(Linhas("SELECT DESCRLOCALCTB FROM LOCALCONTABIL WHERE CODIGOEMPRESA = 1 AND CODIGOLOCALCTB = 0"),
            "Nenhum;");
  EXPECT_EQ(DoContrato("COUNT(*)", "FUNCCONTRINTERMITENTE"), "0;");
  // Mother, father and the staged child, in that order.
  EXPECT_EQ(DoContrato("CODIGODEPEND, NOMEDEPEND, PARENTESCO, DATANASC, ENTREGACERT", "DEPENDENTE"),
            "1,Maria Nova,03,01/01/1900,;2,José Novo,03,01/01/1900,;3,Ana Nova,01,10/10/2020,02/04/2026;");
  // The preliminary record integrated, the staging rows gone, the portability kept.
  EXPECT_EQ(Linhas("SELECT INTEGRADOFUNCCONTRATO FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = 1"), "1;");
  EXPECT_EQ(Staging(), 0);
  EXPECT_EQ(Conta("ESOCIALPORTABILIDADE", "CODIGOEMPRESA = 1 AND CPF = '321.654.987-00'"), 1);
}

TEST_P(PersistirDadosAdmissaoTeste, NaNuvemNadaSePergunta) {
  EncenarCompleta();
  ModosHost(Contexto()).cloud = true;
  // No answer is scripted, and the empty list of questions below confirms that none was needed.
  auto& roteiro = Responder({});
  TnPersistirDadosAdmissao driver;
  const bool gravada = Persistir(driver);
  // Switched back before the checks, because the mode belongs to the host context and not to this
  // driver.
  ModosHost(Contexto()).cloud = false;
  EXPECT_TRUE(gravada);
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_EQ(DoContrato("COUNT(*)", "FUNCCONTRATO"), "1;");
}

TEST_P(PersistirDadosAdmissaoTeste, FalhaEmQualquerPassoDesfazTudo) {
  using E = TnPersistirDadosAdmissaoEn;
  // The failures fall at different depths: FuncContrato is second in the chain, Dependente
  // eleventh and FuncEscala fourteenth, while nullopt fails after the staging rows were deleted.
  const std::optional<E> casos[] = {E::TabFuncContrato, E::TabFuncEscala, E::TabDependente, std::nullopt};
  // Staged once for the four rounds. This works only because each rollback gives the staging back
  // whole, so a round that lost rows would also break the next one.
  EncenarCompleta();
  const int pessoas = Um("SELECT COUNT(*) FROM FUNCPESSOA");
  for (const auto& c : casos) {
    SCOPED_TRACE(c ? TnPersistirDadosAdmissaoEnum::GetName(*c) : std::string("limpeza"));
    // Each round asks the question again and so needs its own answer.
    Responder({"Sim"});
    TnDriverFalhando driver(c);
    EXPECT_EQ(Erro([&] { Persistir(driver); }), kFalhaInjetada);
    EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCPESSOA"), pessoas);
    for (const char* tabela : {"FUNCCONTRATO", "FUNCCARGO", "FUNCESCALA", "DEPENDENTE", "PERIODOAQUIS"})
      EXPECT_EQ(DoContrato("COUNT(*)", tabela), "0;") << tabela;
    // Most telling in the nullopt round, where the three rows had already been deleted inside the
    // transaction.
    EXPECT_EQ(Staging(), 3);
    EXPECT_EQ(Linhas("SELECT INTEGRADOFUNCCONTRATO FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = 1"), "0;");
    // The transaction must be closed as well as undone, since the next round starts transaction 1
    // again.
    EXPECT_FALSE(Conexao().InTransaction(1));
  }
}

TEST_P(PersistirDadosAdmissaoTeste, TributadoNoExteriorGanhaVersaoExteriorDosEventos) {
  // The lowest active domestic item will be given an abroad version; the highest item in EVENTO
  // will stay without one.
  const int comExterior =
      Um("SELECT MIN(CODIGOEVENTO) FROM EVENTOEMP WHERE CODIGOEMPRESA = 1 AND STATUS = 1 AND IDETABRUBREXTERIOR = 'N'");
  const int semExterior = Um("SELECT MAX(CODIGOEVENTO) FROM EVENTO");
  // With equal codes there would be one item instead of two, and the expected counts would be
  // wrong.
  ASSERT_NE(comExterior, semExterior);
  ExecutarSQLDireto("DELETE FROM EVENTOEMP WHERE CODIGOEMPRESA = 1 AND CODIGOEVENTO NOT IN (" +
                    std::to_string(comExterior) + ", " + std::to_string(semExterior) + ")");
  ExecutarSQLDireto("DELETE FROM EVENTOEMP WHERE CODIGOEMPRESA = 1 AND IDETABRUBREXTERIOR = 'E'");
  // The code was taken from EVENTO, so the company may have no row for it yet; one is added only
  // in that case to avoid a duplicate.
  if (Um("SELECT COUNT(*) FROM EVENTOEMP WHERE CODIGOEMPRESA = 1 AND CODIGOEVENTO = " + std::to_string(semExterior)) == 0)
    Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", semExterior},
                         {"DATAINICIAL", TnValor(fw::teste::Data("01/01/2020"))}, {"STATUS", 1},
                         {"IDETABRUBREXTERIOR", "N"}});
  // One pay item already has an abroad version, of another date.
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", comExterior},
                       {"DATAINICIAL", TnValor(fw::teste::Data("01/01/2024"))}, {"STATUS", 1},
                       {"IDETABRUBREXTERIOR", "E"}});
  // Of the two items left, one already has an abroad version, so a worker taxed abroad should add
  // 2 - 1 = 1 row.
  const int eventos = 2;
  struct Caso {
    int forma;
    int novas;
  };
  // 45 lies just above the range 40 to 44 and adds nothing, 40 is the lower end of that range, and
  // 50 is the single form outside it.
  const Caso casos[] = {{45, 0}, {40, eventos - 1}, {50, eventos - 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.forma);
    Esvaziar({"DADOSOBRIGATORIOSADMISSAO", "DADOSNAOOBRIGATORIOSADMISSAO", "FUNCCONTRATOPRE"});
    // Removes what an earlier round inserted but keeps the version dated 01/01/2024. Otherwise the
    // round for 50 would find the row added by the round for 40 and insert none.
    ExecutarSQLDireto("DELETE FROM EVENTOEMP WHERE CODIGOEMPRESA = 1 AND IDETABRUBREXTERIOR = 'E' AND DATAINICIAL = :D",
                      TnParametros{{"D", TnValor(fw::teste::Data("01/01/2025"))}});
    // Successful rounds are committed, so each one gets its own contract and CPF: form 40 uses
    // contract 9441 and a CPF ending in 40.
    const int contrato = kContrato + c.forma;
    Encenar(contrato, TnValor(0), {}, "", "111.222.333-" + std::to_string(c.forma), {}, {{"FRMTRIBUT", c.forma}});
    Responder({"Sim"});
    TnPersistirDadosAdmissao driver;
    driver.CodigoEmpresa = 1;
    driver.CodigoFuncContr = contrato;
    ASSERT_TRUE(driver.PersistirDadosAdmissao());
    // Filtering by the start date leaves out the version seeded for 2024, so only rows inserted by
    // the driver are counted.
    EXPECT_EQ(ExecutarSQL("SELECT COUNT(*) FROM EVENTOEMP WHERE CODIGOEMPRESA = 1 AND IDETABRUBREXTERIOR = 'E' "
                          "AND DATAINICIAL = :D",
                          TnParametros{{"D", TnValor(TnPersistirDadosAdmissao::DataInicialEventoExterior())}})
                  ->Fields(0)
                  .ComoInteger(),
              c.novas);
  }
}

TEST_P(PersistirDadosAdmissaoTeste, PreliminarDoLeiauteAntigoMarcadoSemMatriculaNemContrato) {
  // The driver looks for an old preliminary event only when this holds; without it the reserved
  // keys would be used and the case would not be reached.
  ASSERT_TRUE(bookkeeping::TneSocialUtil::EhLeiauteSimplicado01_00_00(1));
  EncenarCompleta();
  // The preliminary event went out on the old layout: its record has neither.
  Semear("FUNCCONTRATOPRE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 0}, {"CPFFUNC", "321.654.987-00"},
                             {"MATRICULAESOCIAL", "0"}, {"INTEGRADOFUNCCONTRATO", "0"},
                             {"DATAADM", TnValor(fw::teste::Data("01/04/2026"))}});
  // The transaction and the S-2190 data below are tied together by the code 990001.
  Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 990001}, {"EVENTO", "S-2190"},
                              {"STATUS", 8}, {"VERSAOLEIAUTEESOCIAL", 1}});
  // The CPF is stored here as digits only, while the staging and the preliminary record keep its
  // punctuation.
  Semear("ESOCIALDADOSS2190", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 990001}, {"CPFFUNC", "32165498700"},
                               {"DATAADM", TnValor(fw::teste::Data("01/04/2026"))}, {"MATRICULAESOCIAL", "0"},
                               {"CODIGOFUNCCONTR", 0}});
  // An import asks nothing.
  auto& roteiro = Responder({});
  TnPersistirDadosAdmissao driver;
  driver.EhImportacao = true;
  ASSERT_TRUE(Persistir(driver));
  EXPECT_TRUE(roteiro.Perguntas().empty());
  // Two records share the CPF. The one under contract 0 is marked integrated, and the one under
  // 9401 stays at 0, which shows that the marking went by the zero keys.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, INTEGRADOFUNCCONTRATO FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = 1 "
                   "AND CPFFUNC = '321.654.987-00' ORDER BY 1"),
            "0,1;" + std::to_string(kContrato) + ",0;");
  // The new person is named in the record under the reserved keys.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATOPRE P JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = P.CODIGOEMPRESA "
                   "AND C.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND C.CODIGOFUNCPESSOA = P.CODIGOFUNCPESSOA "
                   "WHERE P.CODIGOFUNCCONTR = " + std::to_string(kContrato)),
            "1;");
  EXPECT_EQ(Staging(), 0);
}

TEST_P(PersistirDadosAdmissaoTeste, FabricaRecusaTabelaSemEscritor) {
  TPersistirAdmissaoFactory fabrica;
  TnClientDataSet& rascunho = Rascunho(kContrato, TnValor(0));
  // The row is set first so that the refusal comes from the unknown table and not from the check
  // for a missing row.
  fabrica.SetarCDSAdmissao(rascunho);
  // 40 lies beyond the last stored value, 20, so it has neither a writer nor a name, and the
  // message carries the number itself.
  EXPECT_EQ(Erro([&] { fabrica.CriarPersistencia(static_cast<TnPersistirDadosAdmissaoEn>(40)); }),
            std::string(kMsgTabelaNaoRegistradaAdmissao) + "40)");
  EXPECT_EQ(TnPersistirDadosAdmissaoEnum::GetName(TnPersistirDadosAdmissaoEn::TabFuncLocalCtb), "FuncLocalCtb");
  // One entry for each stored value from 0 to 20; a table added to the enum but not to the order
  // would not show up in this count.
  EXPECT_EQ(OrdemPersistenciaAdmissao().size(), 21u);
}

// Tests written with TEST_P run only for a suite that has been instantiated with parameters, so
// this line has to stay with the fixture.
TAVIREL_NOS_DOIS_MOTORES(PersistirDadosAdmissaoTeste);

}  // namespace
}  // namespace nRuvPersistirDadosAdmissao_U_test
}  // namespace corvane
