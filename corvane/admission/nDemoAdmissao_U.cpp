/*
 * Stages two admissions for the demo company and completes the first through the wizard's
 * persistence driver. AdmissoesDemonstracao derives one admission date, builds the column maps
 * with AdmissaoPadraoDemonstracao, adjusts them and inserts each set in its own transaction. The
 * maps' keys are column names that go straight into the INSERT statements. A CPF already present
 * in the preliminary table makes its half of the work be skipped, which is what lets the step run
 * again. The registration object at the end hooks it into the demo steps.
 */
#include "nDemoAdmissao_U.h"

#include <stdexcept>

#include "corvane/registries/employee/nRuvGravacaoContrato_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "nRuvPersistirDadosAdmissao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

namespace {

// The history queries below spell this company as a literal 1, so a change here has to be made
// there as well.
constexpr int kEmpresaAdmissaoDemo = 1;
// The two CPFs also mark the work as done: changing one makes the next run stage that admission
// again, under the same fixed contract code.
constexpr const char* kCPFAdmissaoDemoFinalizada = "876.543.210-07";
constexpr const char* kCPFAdmissaoDemoEncenada = "741.852.963-55";
// The codes the first step reserved, apart from the next ones the registries
// offer, so that what the demo's other workers get stays as it was.
constexpr int kContratoAdmissaoDemoFinalizada = 5;
constexpr int kContratoAdmissaoDemoEncenada = 901;

// The first row of `sql`, column by column, into `destino`.
void CopiarLinhaAdmissaoDemo(TnDMConexao& conexao, TnColunasAdmissao& destino, const std::string& sql) {
  // Just the first row is read, so the caller's ORDER BY decides which contract supplies the
  // values.
  auto ds = conexao.Abrir(sql);
  // With no row the map keeps what it held, which lets defaults set beforehand stand.
  if (ds->IsEmpty()) return;
  // A column already in the map is overwritten, even by a null.
  for (int i = 0; i < ds->FieldCount(); ++i) destino[ds->Fields(i).Nome()] = ds->Fields(i).Valor();
}

// Both lists grow in the same loop and stay aligned: columns A and B give "(A, B) VALUES (:A,
// :B)". Names are spliced into the text and must be real columns of the table, while values are
// bound as parameters.
void InserirLinhaAdmissaoDemo(TnDMConexao& conexao, const char* tabela, const TnColunasAdmissao& colunas) {
  std::string nomes, valores;
  TnParametros p;
  for (const auto& [c, v] : colunas) {
    nomes += (nomes.empty() ? "" : ", ") + c;
    valores += (valores.empty() ? ":" : ", :") + c;
    p.Adicionar(c, v);
  }
  conexao.Executar(std::string("INSERT INTO ") + tabela + " (" + nomes + ") VALUES (" + valores + ")", p);
}

// Opens no transaction of its own; the callers hold one, so that the three rows appear together or
// not at all.
void EncenarAdmissaoDemo(TnDMConexao& conexao, const TnAdmissaoEncenada& a) {
  InserirLinhaAdmissaoDemo(conexao, "FUNCCONTRATOPRE", a.preliminar);
  InserirLinhaAdmissaoDemo(conexao, "DADOSOBRIGATORIOSADMISSAO", a.obrigatorios);
  InserirLinhaAdmissaoDemo(conexao, "DADOSNAOOBRIGATORIOSADMISSAO", a.naoObrigatorios);
}

// Looks at the row's existence and not at its integrated flag, so an admission already finished
// counts as well as one still waiting.
bool CPFEncenadoDemo(TnDMConexao& conexao, const char* cpf) {
  return !conexao.Abrir("SELECT 1 FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = :E AND CPFFUNC = :CPF",
                        {{"E", kEmpresaAdmissaoDemo}, {"CPF", cpf}}, 1)
              ->IsEmpty();
}

// The first day after the demo's calculated months.
TnData AdmissaoDepoisDoCalculoDemo(TnDMConexao& conexao) {
  auto ds = conexao.Abrir("SELECT MAX(COMPET) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E",
                          {{"E", kEmpresaAdmissaoDemo}});
  // MAX over no rows still returns one row holding null, in which case today's date takes its
  // place.
  const TnData compet = ds->Fields(0).EhNulo() ? TnData::Hoje() : ds->Fields(0).ComoData();
  // Going to the first day before adding the month avoids month-length trouble: 31/05/2024 becomes
  // 01/05/2024 and then 01/06/2024.
  return compet.InicioDoMes().SomarMeses(1);
}


}  // namespace

void CompletarObrigatoriosDemonstracao(TnColunasAdmissao& dob) {
  // These replace values from the standard maps where the columns coincide: RECEBEADTO goes from 3
  // to 1 and PERCADTO from 0 to 40. The call therefore has to come after
  // AdmissaoPadraoDemonstracao.
  const std::pair<const char*, TnValor> valores[] = {
      {"CEPFUNC", TnValor("01310-100")},     {"CODIGOTIPOLOGRAD", TnValor(1)},     {"ENDERFUNC", TnValor("Avenida Paulista")},
      {"NUMEROENDER", TnValor(1000)},        {"BAIRROFUNC", TnValor("Bela Vista")}, {"SIGLAESTADO", TnValor("SP")},
      {"CODIGOMUNIC", TnValor(1)},           {"NUMEROCTPS", TnValor("7418529")},   {"SERIECTPS", TnValor("6355")},
      {"SIGLAESTADOCTPS", TnValor("SP")},    {"CODIGOLOCALCTB", TnValor(0)},       {"MESCONTRIBSIND", TnValor(4)},
      {"MAE", TnValor("Lúcia Encenada")},    {"TIPOJORNADA", TnValor(4)},          {"CLAUSULAASSEGRESC", TnValor("0")},
      {"RECEBEADTO", TnValor(1)},            {"PERCADTO", TnValor(40.0)},
      {"DESCRTIPOJORNADA", TnValor("Segunda a sexta, das 08:00 às 17:00, intervalo das 12:00 às 13:00")}};
  for (const auto& [coluna, valor] : valores) dob[coluna] = valor;
}

// Fixed values are laid down first and the demo's own histories are copied over them. Nothing is
// written here, so callers may still change the maps before inserting them.
TnAdmissaoEncenada AdmissaoPadraoDemonstracao(TnDMConexao& conexao, int contrato, const std::string& cpf,
                                              TnData admissao) {
  TnAdmissaoEncenada a;
  // The lowest contract type code serves as the default; the finished admission may swap it for a
  // director's type.
  const TnValor tipo = conexao.Abrir("SELECT MIN(CODIGOTIPOCONTR) FROM TIPOCONTRATO")->Fields(0).Valor();
  // The registration text is derived from the contract code, so 901 gives "M901". The integrated
  // flag starts at "0", the state in which an admission still waits in the wizard.
  a.preliminar = {{"CODIGOEMPRESA", kEmpresaAdmissaoDemo}, {"CODIGOFUNCCONTR", contrato}, {"CPFFUNC", cpf},
                  {"MATRICULAESOCIAL", "M" + std::to_string(contrato)}, {"NOMEFUNC", "Rita Nova"},
                  {"DATANASC", TnValor(*TnData::LerBR("01/02/1999"))}, {"DATAADM", TnValor(admissao)},
                  {"CODIGOFUNCPESSOA", 0}, {"CODIGOTIPOCONTR", tipo}, {"CATEGORIA", "01"}, {"CATEGESOCIAL", 101},
                  {"CODIGOSIT", 1}, {"ORIGEMDADO", 2}, {"ORIGEMADMISSAO", 0}, {"INTEGRADOFUNCCONTRATO", "0"},
                  {"GERARPRELIMINAR", "1"}, {"TERMOCONSENTIMENTO", 0}, {"DIACONTREXP", 0},
                  {"DIAPRORROGCONTREXP", 0}, {"DATAHORALCTO", TnValor(TnDataHora::Agora())}};
  // Result column names become keys of the preliminary map, so a column added to this SELECT must
  // also exist in FUNCCONTRATOPRE.
  CopiarLinhaAdmissaoDemo(
      conexao, a.preliminar,
      "SELECT TIPOSALARIO, VALORSAL, COMPLSAL, ANTECSAL, SALCARNE, CODIGOCARGO FROM FUNCSALARIO S "
      "JOIN FUNCCARGO C ON C.CODIGOEMPRESA = S.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = S.CODIGOFUNCCONTR "
      "WHERE S.CODIGOEMPRESA = 1 ORDER BY S.CODIGOFUNCCONTR");
  auto& dob = a.obrigatorios;
  // This assigns the whole map, so it has to stay ahead of the flags and history copies below,
  // which add to it.
  dob = {{"CODIGOEMPRESA", kEmpresaAdmissaoDemo}, {"CODIGOFUNCCONTR", contrato}, {"SIGLAESTADONASC", "SP"},
         {"CODIGOMUNICNASC", 1}, {"SEXO", 2}, {"RACACOR", 1}, {"BRPDHPPP", 3}, {"ESTADOCIVIL", 1},
         {"GRAUINSTR", 7}, {"NACIONALIDADE", 10}, {"OPTANTEFGTS", "1"}, {"TIPOVINCULO", "10"},
         {"ANTECIPDECIMOTERCEIROEFERIAS", "0"}, {"RECEBE13SAL", "1"}, {"RECEBEADTO", 3}, {"PERCADTO", 0.0},
         {"FORMACALCULO", 1}, {"PERPGTO", 1}, {"MODOPGTO", 1}, {"PARTICPAT", "0"}, {"POSSUIALVARA", "0"},
         {"UTILIZATRESSA", "0"}, {"INDICATPRIMEMP", "0"}, {"COMPLENDER", ""}, {"UTILIZACARTEIRADIGITAL", "1"},
         {"AGENTENOCIVO", "0"}, {"JAEXPOSTO", "N"}};
  // The disability, union and discount flags are stored as the text "0", not as a number.
  for (const char* d : {"DEFFISICA", "DEFVISUAL", "DEFAUDITIVA", "DEFMENTAL", "DEFINTELECTUAL", "DEFREABILITADO",
                        "DEFCOTA", "SINDICALIZADO", "DESCMENSSIND", "DESCCUSTCONFED", "DESCTAXAASSIST",
                        "DESCONTAREVSAL", "DESCCONTRIBSIND", "DESCANOADMISSAO"})
    dob[d] = TnValor("0");
  const char* const historicos[] = {
      "SELECT CODIGOFUNCAO, CODIGOMOTIVO FROM FUNCCARGO WHERE CODIGOEMPRESA = 1 ORDER BY CODIGOFUNCCONTR",
      "SELECT CODIGOESTAB, CLASSIFORGAN, TIPOADMRAIS, TIPOADMCAGED FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1 "
      "ORDER BY CODIGOFUNCCONTR",
      "SELECT CODIGOESCALA, REGIMEJOR, TEMPOPARCIAL FROM FUNCESCALA WHERE CODIGOEMPRESA = 1 ORDER BY CODIGOFUNCCONTR",
      "SELECT AGENTENOCIVO, JAEXPOSTO FROM FUNCADICIONAL WHERE CODIGOEMPRESA = 1 ORDER BY CODIGOFUNCCONTR"};
  // Runs after the defaults, so a history row wins: AGENTENOCIVO and JAEXPOSTO keep "0" and "N"
  // only when FUNCADICIONAL has no row for the company.
  for (const char* sql : historicos) CopiarLinhaAdmissaoDemo(conexao, dob, sql);
  // The optional data needs little more than its key here, but the row itself is still staged.
  a.naoObrigatorios = {{"CODIGOEMPRESA", kEmpresaAdmissaoDemo}, {"CODIGOFUNCCONTR", contrato},
                       {"TIPOINSCRSEFIP", 1}, {"ORIGEMDADO", 2}};
  return a;
}

// Returns one line for each admission handled in this run, or an empty text when both were there
// already.
std::string AdmissoesDemonstracao(TnDMConexao& conexao) {
  std::string feito;
  // Worked out once, ahead of both halves, so the two admissions share the same date.
  const TnData admissao = AdmissaoDepoisDoCalculoDemo(conexao);
  if (!CPFEncenadoDemo(conexao, kCPFAdmissaoDemoFinalizada)) {
    const int contrato = kContratoAdmissaoDemoFinalizada;
    TnAdmissaoEncenada a = AdmissaoPadraoDemonstracao(conexao, contrato, kCPFAdmissaoDemoFinalizada, admissao);
    // A director, whose contract type gives no vacation right: the demo's
    // acquisition periods stay as they are.
    if (const TnValor diretor = conexao
                                    .Abrir("SELECT MIN(CODIGOTIPOCONTR) FROM TIPOCONTRATO WHERE TIPOCONTR = '04' "
                                           "AND CODIGODIRFERIAS IS NULL")
                                    ->Fields(0)
                                    .Valor();
        !diretor.EhNulo()) {
      // Reached only if such a contract type exists; otherwise MIN gives null and the default type
      // stays.
      a.preliminar["CODIGOTIPOCONTR"] = diretor;
      // A type without a positive category leaves the standard 101 in place.
      if (const int categoria = LerTipoContrato(conexao, diretor.ComoInteger()).categESocial; categoria > 0)
        a.preliminar["CATEGESOCIAL"] = TnValor(categoria);
    }
    a.preliminar["NOMEFUNC"] = TnValor("Rita Diretora");
    a.obrigatorios["PAI"] = TnValor("José Nova");
    a.obrigatorios["MAE"] = TnValor("Maria Nova");
    // The transaction covers the staged rows and the child's draft. The driver runs after the
    // commit, so an error in it does not undo the staging.
    conexao.StartTransaction(1);
    try {
      EncenarAdmissaoDemo(conexao, a);
      // The draft is tied to the admission by company, CPF and admission date and carries no
      // contract code, so these three must equal the preliminary row's values.
      conexao.Executar(
          "INSERT INTO DEPENDENTERASCUNHO (CODIGOEMPRESA, CPFFUNC, DATAADM, CODIGODEPEND, NOMEDEPEND, DATANASC, "
          "PARENTESCO, SEXO, ESTADOCIVIL, GRAUINSTR, FORMACONTROLEIR, NACIONALIDADE, FUMANTE, CONSOMEALCOOL) VALUES "
          "(:E, :CPF, :ADM, 1, 'Ana Nova', :NASC, '01', 2, 2, 7, 1, 10, '0', '0')",
          {{"E", kEmpresaAdmissaoDemo}, {"CPF", kCPFAdmissaoDemoFinalizada}, {"ADM", admissao},
           {"NASC", TnValor(*TnData::LerBR("10/10/2020"))}});
      conexao.Commit(1);
    } catch (...) {
      // The error is passed on after the rollback, so a failed staging leaves no rows and its CPF
      // is still free for the next run.
      conexao.RollBack(1);
      throw;
    }
    // The clerk finishes the wizard: the controller holds the contract type's vacation right.
    ControleAdmissao().LimparnRuvDMFuncContratoPre();
    // Filled after the controller is cleared, and read from the map so that it follows the type
    // finally chosen, director's or default.
    ControleAdmissao().codigoDirFerias =
        LerTipoContrato(conexao, a.preliminar["CODIGOTIPOCONTR"].ComoInteger()).codigoDirFerias;
    // Declared ahead of the driver so that the scripted answer is in place for the whole run; it
    // ends with this block.
    TnEscopoRoteiro roteiro(TnContextoHost::Atual(), std::vector<std::string>{"Sim"});
    TnPersistirDadosAdmissao driver;
    // The driver receives only the company and contract codes, not the maps, so the rows have to
    // be in the tables by now.
    driver.CodigoEmpresa = kEmpresaAdmissaoDemo;
    driver.CodigoFuncContr = contrato;
    driver.PersistirDadosAdmissao();
    ControleAdmissao().LimparnRuvDMFuncContratoPre();
    feito += "Admissão concluída pelo assistente: Rita Diretora (CPF " + std::string(kCPFAdmissaoDemoFinalizada) +
             "), admissão em " + admissao.ParaTextoBR() + ".\n";
  }
  // Tested apart from the first CPF: if an earlier run finished the first admission and failed on
  // this one, only this one is done now.
  if (!CPFEncenadoDemo(conexao, kCPFAdmissaoDemoEncenada)) {
    TnAdmissaoEncenada a =
        AdmissaoPadraoDemonstracao(conexao, kContratoAdmissaoDemoEncenada, kCPFAdmissaoDemoEncenada, admissao);
    a.preliminar["NOMEFUNC"] = TnValor("Paulo Encenado");
    // A new user finds what the steps ask for filled in.
    CompletarObrigatoriosDemonstracao(a.obrigatorios);
    conexao.StartTransaction(1);
    try {
      // No driver follows here, so the preliminary row keeps its integrated flag at "0" and the
      // admission waits in the wizard.
      EncenarAdmissaoDemo(conexao, a);
      conexao.Commit(1);
    } catch (...) {
      conexao.RollBack(1);
      throw;
    }
    feito += "Admissão deixada no assistente: Paulo Encenado (CPF " + std::string(kCPFAdmissaoDemoEncenada) + ").\n";
  }
  // Drops the last line break; the test is needed because pop_back on an empty string is
  // undefined.
  if (!feito.empty()) feito.pop_back();
  return feito;
}

namespace {

// After the demo period's calculation (its figures stay: the admission
// starts after the calculated month).
const TnRegistroPassoDemo kPassoDemoAdmissoes({.nome = "Admissões do assistente de demonstração",
                                               .ordem = 105,
                                               .executar = AdmissoesDemonstracao});

}  // namespace
}  // namespace corvane
