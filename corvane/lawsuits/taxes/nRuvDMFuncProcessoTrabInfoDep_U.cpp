/*
 * Keeps the dependants reported with a lawsuit payment's worker, through an editing module and a
 * lookup. The relationship (TPDEP) depends on the IRRF mark (DEPIRRF), and the description
 * (DESCRDEP) on the relationship. In the HTTP program field expressions close the dependent fields
 * beforehand; on a save ValidarDado applies the dependency in every host, outside the import mode,
 * after the framework's checks.
 */
#include "nRuvDMFuncProcessoTrabInfoDep_U.h"

#include <algorithm>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
// The right is borrowed from the kClasseTribProcTrab module, not the IRRF one, as these rows hang
// on the worker's payment and carry no IRRF sequence.
constexpr TnFatosClasse kFatosInfoDep{
    .categoria = menu::kCadastros,
    .caption = "Informações de dependentes não cadastrados pelo S-2200/S-2205/S-2300",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseTribProcTrab,
    .tabela = "FUNCPROCESSOTRABINFODEP",
    .sql = "SELECT T.* FROM FUNCPROCESSOTRABINFODEP T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, "
           "T.DATAPGTO, T.CPFTRAB, T.SEQINFODEP",
    .verificaSelecao = "CODIGOEMPRESA"};
// The selection asks for the worker's whole key, where the editing module asks only for the
// company.
constexpr TnFatosClasse kFatosConsultaInfoDep = ConsultaDe(
    kFatosInfoDep,
    {.categoria = menu::kCadastros,
     .caption = "Informações de dependentes não cadastrados pelo S-2200/S-2205/S-2300",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFODEP, T.CPFDEP, "
            "T.DTNASCTO, T.NOME, T.DEPIRRF, T.TPDEP, T.DESCRDEP FROM FUNCPROCESSOTRABINFODEP T ORDER BY "
            "T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFODEP",
     .verificaSelecao = kChaveTrabalhadorTrib});

// The relationships whose dependant is described.
constexpr std::string_view kParentescosComDescricao[] = {"06", "07", "08", "09", "10", "12", "14", "17"};
constexpr std::size_t kMenorNome = 2;
const TnData kMenorNascimento = TnData::DeAnoMesDia(1890, 1, 1);

constexpr const char* kHabilitadoParentesco = "DIFERENTE(DEPIRRF,0)";
constexpr const char* kHabilitadoDescricao =
    "AND([DIFERENTE(TPDEP,'01'),DIFERENTE(TPDEP,'02'),DIFERENTE(TPDEP,'03'),DIFERENTE(TPDEP,'04'),"
    "DIFERENTE(TPDEP,'05'),DIFERENTE(TPDEP,'11'),DIFERENTE(TPDEP,'13'),DIFERENTE(TPDEP,'15'),DIFERENTE(TPDEP,'16'),"
    "DIFERENTE(TPDEP,'18'),DIFERENTE(TPDEP,'19'),DIFERENTE(TPDEP,'20'),DIFERENTE(TPDEP,'21'),DIFERENTE(TPDEP,'22'),"
    "DIFERENTE(DEPIRRF,0)])";
}  // namespace

void TnRuvDMFuncProcessoTrabInfoDep::DepoisConfigurar() {
  TnDMTributoProcTrab::DepoisConfigurar();
  // Other hosts keep the expressions already configured.
  if (!EhHttpExe()) return;
  GetDefinicao("TPDEP").SetExpressao(TnSlotExpressao::Enabled, kHabilitadoParentesco);
  GetDefinicao("DESCRDEP").SetExpressao(TnSlotExpressao::Enabled, kHabilitadoDescricao);
}

void TnRuvDMFuncProcessoTrabInfoDep::ValidarDado() {
  TnDMTributoProcTrab::ValidarDado();
  if (Importacao()) return;
  const TnClientDataSet& ds = nClientDataSet();
  ChecarCPFTrib(ds, "CPFDEP");
  ChecarNascimento();
  const std::string nome = TextoTrib(ds, "NOME");
  // An empty name passes here; a name of one character is refused.
  if (!nome.empty() && nome.size() < kMenorNome) throw EnField("NOME", kMsgNomeDependente);
  ChecarParentesco();
}

// An empty date passes. The lower limit is compared with the first day of the month: 15/12/1889
// becomes 01/12/1889 and is refused, 01/01/1890 passes. Today is accepted, tomorrow is not.
void TnRuvDMFuncProcessoTrabInfoDep::ChecarNascimento() {
  const TnField& nascimento = nClientDataSet().FieldByName("DTNASCTO");
  if (nascimento.EhNulo()) return;
  const TnData data = nascimento.ComoData();
  if (data.InicioDoMes() < kMenorNascimento || data > TnData::Hoje())
    throw EnField("DTNASCTO", kMsgNascimentoDependente);
}

// The fields go before the refusal, so that the next save passes.
void TnRuvDMFuncProcessoTrabInfoDep::ChecarParentesco() {
  TnClientDataSet& ds = nClientDataSet();
  const std::string parentesco = TextoTrib(ds, "TPDEP");
  // An empty DEPIRRF counts as unmarked too. With DEPIRRF 0 and TPDEP 06 both fields are emptied
  // and the save refused.
  if (TextoTrib(ds, "DEPIRRF") != "1" && !parentesco.empty()) {
    ds.FieldByName("TPDEP").Clear();
    ds.FieldByName("DESCRDEP").Clear();
    throw EnField("TPDEP", kMsgParentescoVazio);
  }
  const bool descrito = std::find(std::begin(kParentescosComDescricao), std::end(kParentescosComDescricao),
                                  parentesco) != std::end(kParentescosComDescricao);
  // Reached with a marked dependant or an empty relationship. A description beside 03, or beside
  // no relationship, is removed and refused; a missing one beside 06 is not refused here.
  if (!descrito && !TextoTrib(ds, "DESCRDEP").empty()) {
    ds.FieldByName("DESCRDEP").Clear();
    throw EnField("DESCRDEP", kMsgDescricaoVazia);
  }
}

void TnRuvDCFuncProcessoTrabInfoDep::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  TnFieldDefinicao& parentesco = GetDefinicao("TPDEP");
  // Works on a copy of the list and sets it back whole, so the configured choices stay and 99 is
  // added at the end, for the lookup only.
  std::vector<TnNomeValor> itens = parentesco.NomesValores().Itens();
  itens.push_back({"Não Informado", "99"});
  parentesco.SetNomesValores(TnNomesValores(std::move(itens)));
  TnFieldDefinicao& deducao = GetDefinicao("DEPIRRF");
  deducao.SetValorPadrao("1");
  deducao.TrocarNomesValores("Sim=1\nNão=0");
}

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabInfoDep_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncProcessoTrabInfoDep>(corvane::kFatosInfoDep),
                                   fw::Classe<corvane::TnRuvDCFuncProcessoTrabInfoDep>(corvane::kFatosConsultaInfoDep));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncProcessoTrabInfoDep_U
