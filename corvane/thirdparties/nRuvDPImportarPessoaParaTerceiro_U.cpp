/*
 * Turns rural producers from the person registry into third parties in two phases. Executar only
 * runs the query and keeps its rows in ADadosPessoas; once the panel's transaction has closed, the
 * rows are walked and each person is written in a transaction of its own. Three data modules,
 * opened on no rows, do the writing for the third party, the tax option and the link to a legal
 * entity. They are shared members, so they must be opened before the first person, emptied after a
 * failed one and destroyed at the end.
 */
#include "nRuvDPImportarPessoaParaTerceiro_U.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/registries/company/nRuvDMTerceiro_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosImportarPessoaParaTerceiro{
    .categoria = menu::kTerceiros,
    .caption = "Importação registros da tabela \"Pessoa\" para \"Terceiros\"",
    .ordem = 92};

constexpr const char* kParamCompetInicial = "pCompetInicial";
constexpr const char* kParamCompetFinal = "pCompetFinal";
constexpr const char* kParamCargo = "pCargo";
constexpr const char* kParamIndOpcCP = "pIndOpcCP";

constexpr const char* kClasseTerceiro = "TnRuvDMTerceiro";
constexpr const char* kClasseTribProdRural = "TnRuvDMTerceiroTribProdRural";
constexpr const char* kClasseVinculoProdRural = "TnPellDMPessoaProdutorRural";

// One row per person and tax option (and link): the person as a third party
// would carry it. A producer inscription left empty matches an empty one.
constexpr const char* kTextoPessoas =
    "SELECT DISTINCT P.NOMEPESSOA AS NOMETERC, CAST(NULL AS INTEGER) AS CODIGOTERC, P.CODIGOPESSOA, P.DATANASC, "
    "P.SIGLAESTADO, P.CODIGOMUNIC, P.DDDFONE, P.NUMEROFONE, P.PRODUTRURAL, P.INSCRPROD, P.INSCRFEDERAL AS CPFTERC, "
    "P.LOGRADPESSOA AS LOGRADTERC, P.ENDERECOPESSOA AS ENDERTERC, P.NUMENDERPESSOA AS NUMEROENDER, "
    "P.COMPLENDERPESSOA AS COMPLENDER, P.BAIRROENDERPESSOA AS BAIRROTERC, P.CEPENDERPESSOA AS CEPTERC, "
    "P.EMAIL AS ENDERELETR, 0 AS SEXO, 0 AS CODIGOCARGO, 0 AS ESTADOCIVIL, 0 AS GRAUINSTR, 0 AS NACIONALIDADE, "
    "0 AS SALCARNE, 0 AS FORMACALCULOIRRF, CAST('0' AS CHAR(1)) AS EMITIRCARNE, CAST('0' AS CHAR(1)) AS MULTVINCTERC, "
    "CAST('0' AS VARCHAR(2)) AS CATEGORIA, T.COMPETENCIAINICIAL, T.OPCAOTRIBUTACAOPRODRURAL, V.CODIGOPESSOAJURIDICA "
    "FROM PESSOA P "
    "JOIN PESSOATRIBPRODRURAL T ON T.CODIGOPESSOA = P.CODIGOPESSOA "
    "LEFT JOIN PESSOAPRODUTORRURAL V ON V.CODIGOPESSOA = P.CODIGOPESSOA "
    "WHERE P.PRODUTRURAL = '1' "
    "AND NOT EXISTS (SELECT 1 FROM TERCEIRO TE WHERE TE.CPFTERC = P.INSCRFEDERAL "
    "AND COALESCE(TE.INSCRPROD, '') = COALESCE(P.INSCRPROD, '')) "
    "AND NOT EXISTS (SELECT 1 FROM PESSOAPRODUTORRURAL J WHERE J.CODIGOPESSOAJURIDICA = P.CODIGOPESSOA) "
    "AND EXISTS (SELECT 1 FROM LCTOFISENT L WHERE L.DATALCTOFIS BETWEEN :pCompetInicial AND :pCompetFinal "
    "AND (L.CODIGOPESSOA = P.CODIGOPESSOA OR EXISTS (SELECT 1 FROM PESSOAPRODUTORRURAL PJ "
    "WHERE PJ.CODIGOPESSOA = P.CODIGOPESSOA AND PJ.CODIGOPESSOAJURIDICA = L.CODIGOPESSOA)))";
// Kept apart from the main text because the tax option condition is inserted between the two. The
// order also decides which row of a person counts: with options from 01/2020 and 01/2023, the 2020
// row comes first, and once it is stored JaTerceiro finds the person and passes over the 2023 row.
constexpr const char* kOrdemPessoas = " ORDER BY P.CODIGOPESSOA, T.COMPETENCIAINICIAL, V.CODIGOPESSOAJURIDICA";

// The modules are opened on no rows: the run only appends, and what exists
// is asked of the database inside the person's transaction.
constexpr const char* kTextoTerceiroVazio = "SELECT T.* FROM TERCEIRO T WHERE 1 = 0";
constexpr const char* kTextoTribVazio = "SELECT T.* FROM TERCEIROTRIBPRODRURAL T WHERE 1 = 0";
constexpr const char* kTextoVinculoVazio = "SELECT T.* FROM PESSOAPRODUTORRURAL T WHERE 1 = 0";

// Copied from the person's row, in this order, before and after the job title.
constexpr const char* kCamposPessoa[] = {"NOMETERC",    "DATANASC",   "CPFTERC",     "LOGRADTERC",
                                         "ENDERTERC",   "NUMEROENDER", "COMPLENDER", "BAIRROTERC",
                                         "SIGLAESTADO", "CODIGOMUNIC", "CEPTERC",    "DDDFONE",
                                         "NUMEROFONE",  "PRODUTRURAL", "INSCRPROD",  "ENDERELETR"};
// Each name in the two lists is used both to read the query's row and to write the third party's
// field, so it must exist in both under the same name. CODIGOTERC and CODIGOCARGO are left out
// because the run supplies them in place of the query's placeholders.
constexpr const char* kCamposPessoaDepoisCargo[] = {"ESTADOCIVIL", "GRAUINSTR", "NACIONALIDADE",
                                                    "EMITIRCARNE", "CATEGORIA", "SALCARNE",
                                                    "MULTVINCTERC", "FORMACALCULOIRRF", "SEXO"};

constexpr const char* kQuebraLinha = "\r\n";

// The step a person has reached, kept so that the handler in ImportarPessoa can tell which record
// failed and word its messages accordingly.
enum class TnEtapaImportacao { Terceiro, Opcao, Vinculo };

std::string NomeDaPessoa(const TnClientDataSet& pessoa) { return pessoa.FieldByName("NOMETERC").ComoString(); }

// Gives the bound side the same treatment COALESCE gives the column in JaTerceiro: a null
// inscription becomes an empty text. A bound null would match no row, since in SQL a comparison
// with null is not true.
TnValor TextoOuVazio(const TnField& f) { return TnValor(f.EhNulo() ? std::string() : f.ComoString()); }

// The query already leaves out existing third parties, but its rows were fetched before the import
// began. Asking again catches those added since, including by earlier rows of this same run. A
// null CPF answers false, so the row goes on to GravarTerceiro, which refuses it with a message.
bool JaTerceiro(const TnClientDataSet& pessoa) {
  const TnField& cpf = pessoa.FieldByName("CPFTERC");
  if (cpf.EhNulo()) return false;
  return PegarTemRegistro("TERCEIRO", "CODIGOTERC", "CPFTERC = :CPF AND COALESCE(INSCRPROD, '') = :INSCR",
                          {{"CPF", cpf.Valor()}, {"INSCR", TextoOuVazio(pessoa.FieldByName("INSCRPROD"))}});
}

// Makes a new instance by class name and marks it as importing before it is opened. The reference
// does not own the instance: the caller keeps it in a member, and FecharModulos destroys it. A
// class of the wrong kind is a programming error, hence the logic_error.
TnDMClientDataSet& CriarModulo(const char* classe) {
  auto* dm = dynamic_cast<TnDMClientDataSet*>(&CriarDMNovo(classe));
  if (!dm) throw std::logic_error(std::string(classe) + " não é um cadastro");
  dm->SetImportacao(true);
  return *dm;
}

}  // namespace

// ---------------------------------------------------------------- panel

void TnRuvDPImportarPessoaParaTerceiro::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada(kParamCompetInicial, "Competência inicial", "DICDATAMESANO")
      .SetControle(TnControleParam::MesAno)
      .SetRequired(true);
  p.AddItemEntrada(kParamCompetFinal, "Competência final", "DICDATAMESANO")
      .SetControle(TnControleParam::MesAno)
      .SetRequired(true);
  p.AddItemEntrada(kParamCargo, "Cargo", "CODIGOCARGO").SetRequired(true);
  // Hidden and not required; its values 1 and 2 are compared with OPCAOTRIBUTACAOPRODRURAL when
  // the query is built.
  p.AddItem(kParamIndOpcCP, "Opção Tributação Produtor Rural", {TnTipoCampo::String, 20}, TnControleParam::Combo)
      .SetNomesValores("Comercialização da produção=1;Folha de pagamento=2")
      .SetVisible(false);
}

void TnRuvDPImportarPessoaParaTerceiro::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  // Both dates are brought to the first of their month, so the day does not count: 15/06/2025
  // against 01/06/2025 is the same competence and passes, while 07/2025 against 06/2025 is
  // refused.
  if (Param(kParamCompetInicial).AsDate().InicioDoMes() > Param(kParamCompetFinal).AsDate().InicioDoMes())
    throw std::runtime_error(kMsgCompetenciaInicialMaior);
  if (!PegarTemRegistro("CARGO", "CODIGOCARGO", "CODIGOCARGO = :C", {{"C", TnValor(Param(kParamCargo).AsInteger())}}))
    throw std::runtime_error(kMsgCargoImportacaoInexistente);
}

// ---------------------------------------------------------------- run

void TnRuvDPImportarPessoaParaTerceiro::Executar() {
  // Nothing is written here. When no person is found, the user is told and the pointer is emptied,
  // which is how the next phase knows there is nothing to import.
  TnDMPowerParam::Executar();
  ADadosPessoas = MontarConsultaPessoas();
  if (ADadosPessoas->RecordCount() == 0) {
    MsgTree(TnTipoMensagem::Informacao, kMsgImportacaoPessoaSemDados);
    ADadosPessoas.reset();
  }
}

void TnRuvDPImportarPessoaParaTerceiro::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  if (!ADadosPessoas) return;
  // The rows are released whether the import ends well or throws, so they are not held beyond this
  // run. The exception itself still goes on to the caller.
  try {
    ImportarTerceiros();
  } catch (...) {
    ADadosPessoas.reset();
    throw;
  }
  ADadosPessoas.reset();
}

// The bounds are the first day of the first competence and the last day of
// the last; the tax options asked for go through the interval filter.
std::unique_ptr<TnClientDataSet> TnRuvDPImportarPessoaParaTerceiro::MontarConsultaPessoas() {
  // For 01/2025 to 03/2025 the bounds are 01/01/2025 and 31/03/2025, and BETWEEN includes both.
  TnParametros parametros{{kParamCompetInicial, TnValor(Param(kParamCompetInicial).AsDate().InicioDoMes())},
                          {kParamCompetFinal, TnValor(Param(kParamCompetFinal).AsDate().FimDoMes())}};
  // The returned text is joined directly to the end of the WHERE clause, so it has to be empty or
  // bring its own AND. The same parameter set goes to the helper and then to the query, so it must
  // be filled first.
  const std::string opcoes = CondicaoIntervalo("T.OPCAOTRIBUTACAOPRODRURAL", GetControlValues(kParamIndOpcCP),
                                               kInclusaoInteiro, kParamIndOpcCP, parametros);
  return ExecutarSQL(std::string(kTextoPessoas) + opcoes + kOrdemPessoas, parametros);
}

void TnRuvDPImportarPessoaParaTerceiro::AbrirModulos() {
  // Each module goes into its member as soon as it exists, so if a later one fails, FecharModulos
  // can still destroy those already created.
  ADMTerceiro = &CriarModulo(kClasseTerceiro);
  // The run hands out the codes itself, counting from the next free one, so the module's own
  // numbering is switched off.
  if (auto* terceiros = dynamic_cast<TnRuvDMTerceiro*>(ADMTerceiro)) terceiros->SetNumeracaoAutomatica(false);
  ADMProdutorRural = &CriarModulo(kClasseTribProdRural);
  ADMProdutorRuralVinculo = &CriarModulo(kClasseVinculoProdRural);
  ReabrirVazios();
}

// Serves for the first opening and again after a failed person, when it replaces whatever rows the
// modules still hold with an empty set.
void TnRuvDPImportarPessoaParaTerceiro::ReabrirVazios() {
  ADMTerceiro->AbrirComSQL(kTextoTerceiroVazio);
  ADMProdutorRural->AbrirComSQL(kTextoTribVazio);
  ADMProdutorRuralVinculo->AbrirComSQL(kTextoVinculoVazio);
}

// Can be called after a partial opening, since modules never created are null and skipped. The
// loop goes over the addresses of the members so that it can set them to null as well, which makes
// a second call harmless.
void TnRuvDPImportarPessoaParaTerceiro::FecharModulos() {
  for (TnDMClientDataSet** dm : {&ADMTerceiro, &ADMProdutorRural, &ADMProdutorRuralVinculo}) {
    if (*dm) DestruirDM(*dm);
    *dm = nullptr;
  }
  produtores_.clear();
}

// Person after person; the codes follow one another over the persons
// imported, a person left out taking none.
void TnRuvDPImportarPessoaParaTerceiro::ImportarTerceiros() {
  TnFraProgresso progresso;
  try {
    AbrirModulos();
    progresso.MostrarSimples();
    progresso.ConfigurarProgressoTotal(ADadosPessoas->RecordCount());
    // The next code is asked for once and then counted here. If it is 51 and the second of three
    // persons fails, the first gets 51 and the third gets 52.
    auto codigo = static_cast<std::int32_t>(PegarProximoCodigoSomente("TERCEIRO", "CODIGOTERC"));
    for (ADadosPessoas->First(); !ADadosPessoas->Eof(); ADadosPessoas->Next()) {
      // The order of the two tests matters: a person already registered is passed over before any
      // transaction starts, and without a message.
      if (!JaTerceiro(*ADadosPessoas) && ImportarPessoa(*ADadosPessoas, codigo)) ++codigo;
      progresso.IncProgressoTotal();
      // Cancelling is looked at only between persons, so the current one is finished first. Those
      // already committed stay imported.
      if (progresso.Cancelado()) break;
    }
  } catch (...) {
    // The modules are closed on the failure path too, before the exception goes on.
    FecharModulos();
    throw;
  }
  FecharModulos();
  // Refreshes the three classes after the run's own modules are gone. This is also reached after a
  // cancel, but not when an exception has left the loop.
  for (const char* classe : {kClasseTerceiro, kClasseTribProdRural, kClasseVinculoProdRural}) AtualizarDM(classe);
}

// The third party, its tax option and its link commit together; any failure
// leaves the person out whole, with the step's message.
bool TnRuvDPImportarPessoaParaTerceiro::ImportarPessoa(const TnClientDataSet& pessoa, std::int32_t codigo) {
  const std::string nome = NomeDaPessoa(pessoa);
  // The link comes from an outer join, so it is null for a person without one. Here that becomes
  // 0, which GravarVinculoProdutorRural takes as no link.
  const TnField& juridica = pessoa.FieldByName("CODIGOPESSOAJURIDICA");
  const TnRecordProdutorRural r{.CodigoTerc = codigo,
                                .Ano = pessoa.FieldByName("COMPETENCIAINICIAL").ComoData(),
                                .Indicativo = static_cast<std::int16_t>(
                                    pessoa.FieldByName("OPCAOTRIBUTACAOPRODRURAL").ComoInteger()),
                                .VinculoPessoaJuridica = juridica.EhNulo() ? 0 : juridica.ComoInteger(),
                                .CodigoPessoa = pessoa.FieldByName("CODIGOPESSOA").ComoInteger()};
  TnDMConexao& conexao = Contexto().Conexao();
  // Success messages wait here until the commit, so a person who is rolled back is never reported
  // as partly imported.
  std::vector<std::string> feitos;
  TnEtapaImportacao etapa = TnEtapaImportacao::Terceiro;
  // Opened for each person, so a failure undoes this one and leaves those before it in place.
  conexao.StartTransaction(1);
  try {
    // A refused CPF is an expected outcome and comes back as false, not as an exception. The row
    // has already been cancelled, so ending the transaction is enough and the modules need no
    // reopening.
    if (!GravarTerceiro(pessoa, codigo)) {
      conexao.RollBack(1);
      MsgTree(TnTipoMensagem::Erro, "Terceiro " + nome + " não importado! Motivo: CPF incorreto.");
      return false;
    }
    ADMTerceiro->Gravar();
    feitos.push_back("Terceiro " + nome + " importado com sucesso.");
    // Set before the call it describes, so an exception thrown inside is put down to the right
    // step.
    etapa = TnEtapaImportacao::Opcao;
    GravarTribProdutorRural(r, feitos);
    etapa = TnEtapaImportacao::Vinculo;
    GravarVinculoProdutorRural(r, feitos);
    conexao.Commit(1);
  } catch (const std::exception& e) {
    // The rollback is asked for only if the transaction is still open, as the exception may have
    // come from the commit itself.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    // The rollback undoes the database but not the rows held in the modules. Cancelling and
    // reopening all three keeps this person's rows out of the next person's Gravar.
    for (TnDMClientDataSet* dm : {ADMTerceiro, ADMProdutorRural, ADMProdutorRuralVinculo}) dm->Cancelar();
    ReabrirVazios();
    const std::string motivo = std::string(" não importado. Motivo: ") + e.what() + kQuebraLinha;
    const std::string codigoTexto = std::to_string(codigo);
    // A failure in the first step gives one message. In a later step there are two: one names the
    // record by its code, the other says that the third party was not imported either.
    if (etapa == TnEtapaImportacao::Terceiro) {
      MsgTree(TnTipoMensagem::Erro, "Terceiro " + nome + motivo);
      return false;
    }
    MsgTree(TnTipoMensagem::Erro,
            (etapa == TnEtapaImportacao::Opcao ? "Produtor Rural " : "Vínculo Produtor Rural ") + codigoTexto + motivo);
    MsgTree(TnTipoMensagem::Erro,
            "Terceiro " + nome + " não importado. Motivo: " + kMsgErroGravarProdutorRural + kQuebraLinha);
    return false;
  }
  // Reached only after the commit, so the list holds imported persons alone.
  produtores_.push_back(r);
  for (std::string& texto : feitos) MsgTree(TnTipoMensagem::Informacao, std::move(texto));
  return true;
}

// Appends the third party; a CPF that is not valid once stripped of its
// mask cancels the row (nothing left pending).
bool TnRuvDPImportarPessoaParaTerceiro::GravarTerceiro(const TnClientDataSet& pessoa, std::int32_t codigo) {
  TnClientDataSet& ds = ADMTerceiro->nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOTERC").DefinirValor(codigo);
  for (const char* campo : kCamposPessoa) ds.FieldByName(campo).DefinirValor(pessoa.FieldByName(campo).Valor());
  // The job title is the one chosen on the panel, the same for everyone in the run.
  ds.FieldByName("CODIGOCARGO").DefinirValor(Param(kParamCargo).AsInteger());
  for (const char* campo : kCamposPessoaDepoisCargo)
    ds.FieldByName(campo).DefinirValor(pessoa.FieldByName(campo).Valor());
  ds.FieldByName("UTILIZASERVICOVARIAVEL").DefinirValor(std::int16_t{0});
  const TnField& cpf = ds.FieldByName("CPFTERC");
  if (cpf.EhNulo() || !ValidarInscrFederal(0, RemoveEditFormat(cpf.ComoString()))) {
    ds.Cancel();
    return false;
  }
  // Post only completes the row in the dataset; ImportarPessoa then sends it with Gravar. The two
  // methods below call Gravar themselves.
  ds.Post();
  return true;
}

// The person's tax option from its first competence, unless the third party
// already has one from then.
void TnRuvDPImportarPessoaParaTerceiro::GravarTribProdutorRural(const TnRecordProdutorRural& r,
                                                                std::vector<std::string>& mensagens) {
  // Returning early counts as success: no message is added and the rest of the person is still
  // committed.
  if (PegarTemRegistro("TERCEIROTRIBPRODRURAL", "CODIGOTERC", "CODIGOTERC = :T AND DATAINICIALCOMPET = :D",
                       {{"T", TnValor(r.CodigoTerc)}, {"D", TnValor(r.Ano)}}))
    return;
  TnClientDataSet& ds = ADMProdutorRural->nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOTERC").DefinirValor(r.CodigoTerc);
  ds.FieldByName("DATAINICIALCOMPET").DefinirValor(r.Ano);
  ds.FieldByName("INDOPCCP").DefinirValor(r.Indicativo);
  ds.Post();
  ADMProdutorRural->Gravar();
  mensagens.push_back("Produtor Rural " + std::to_string(r.CodigoTerc) + " importado com sucesso.");
}

// The person's link to its legal entity, unless the link registry already
// holds one for the person.
void TnRuvDPImportarPessoaParaTerceiro::GravarVinculoProdutorRural(const TnRecordProdutorRural& r,
                                                                   std::vector<std::string>& mensagens) {
  if (r.VinculoPessoaJuridica == 0) return;
  // The search is by person alone, whatever the legal entity. If person 7 is already linked to 30
  // and the row names 31, the existing link stays and nothing is added.
  if (PegarTemRegistro("PESSOAPRODUTORRURAL", "CODIGOPESSOA", "CODIGOPESSOA = :P", {{"P", TnValor(r.CodigoPessoa)}}))
    return;
  TnClientDataSet& ds = ADMProdutorRuralVinculo->nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOPESSOA").DefinirValor(r.CodigoPessoa);
  ds.FieldByName("CODIGOPESSOAJURIDICA").DefinirValor(r.VinculoPessoaJuridica);
  ds.Post();
  ADMProdutorRuralVinculo->Gravar();
  // The message carries the third party's code, although the link itself is stored under the
  // person's code.
  mensagens.push_back("Vínculo Produtor Rural " + std::to_string(r.CodigoTerc) + " importado com sucesso.");
}

}  // namespace corvane

namespace nRuvDPImportarPessoaParaTerceiro_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPImportarPessoaParaTerceiro>(
                                           corvane::kFatosImportarPessoaParaTerceiro));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPImportarPessoaParaTerceiro_U
