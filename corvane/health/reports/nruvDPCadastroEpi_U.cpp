/*
 * Copies equipment rows between companies as a parameterised process. The parameters hold interval
 * texts, which become SQL filters for the source rows and the target companies; each source row is
 * then offered to each target and inserted where its code is absent. Executar wraps that copy with
 * progress messages and passes failures on, so the counts and the closing message appear only
 * after a complete copy. The parameter aliases are plain strings repeated across the methods and
 * must stay identical.
 */
#include "nruvDPCadastroEpi_U.h"

#include <stdexcept>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nEmpresasGrupo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {
constexpr TnFatosClasse kFatosCadastroEpiProcesso{.categoria = menu::kUtilitariosFolha,
                                                  .caption = "Duplicar Cadastro EPI para Outra Empresa",
                                                  .ordem = 20,
                                                  .verificaSelecao = "CodigoEmpresa"};

// Already ends in a complete condition, so the code interval is appended as a further one.
constexpr const char* kSQLOrigemEpi = "SELECT *  FROM CADASTROEPI WHERE CODIGOEMPRESA = :CODIGOEMPRESA ";
// Stops at a bare WHERE, so the interval has to supply the first condition. This is why its
// FilterInterval call passes false and the source query's does not. An empty interval here would
// leave no valid statement.
constexpr const char* kSQLEmpresasDestinoEpi = " SELECT CODIGOEMPRESA    FROM EMPRESA   WHERE ";
constexpr const char* kSQLInserirEpi =
    "INSERT INTO CADASTROEPI (CODIGOEMPRESA, CODIGOEPI, CERTIFICADOAPROVEPI, DATAVALCERTAPROV, DESCRICAOEPI, OBSEPI) "
    "VALUES (:CODIGOEMPRESA, :CODIGOEPI, :CERTIFICADOAPROVEPI, :DATAVALCERTAPROV, :DESCRICAOEPI, :OBSEPI)";

bool TextoVazioEpi(const std::string& texto) { return ApararEspacos(texto).empty(); }
}  // namespace

void TnRuvDPCadastroEpi::DataModuleCreate() {
  SetMsgTreeExibir(true);
  TnDMPowerParam::DataModuleCreate();
}

void TnRuvDPCadastroEpi::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada("pCodigoEmpresaOrigem", "Empresa Origem", "CODIGOEMPRESA").SetRequired(true);
  // A string rather than a number because it carries a selection such as "1-3" or "1;2".
  p.AddItemEntrada("pCodigoEPI", "Código EPI", "CODIGOEPI")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao)
      .SetRequired(true);
  // Not required, since EmpresasDestino has a fallback when it is empty.
  p.AddItemEntrada("pCodigoEmpresaDestino", "Empresa Destino", "CODIGOEMPRESA")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao);
  p.AddItemEntrada("pCodigoGrupoProcessamento", "Grupo de Processamento", "CODIGOGRUPOPROC");
}

// The group is offered only while no target company is typed.
void TnRuvDPCadastroEpi::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParam::ParamChange(item);
  if (!IguaisSemCaixa(item.Alias(), "pCodigoEmpresaDestino")) return;
  const bool semDestino = TextoVazioEpi(GetControlValues("pCodigoEmpresaDestino"));
  TnpqParamItem& grupo = Param("pCodigoGrupoProcessamento");
  grupo.SetEnabled(semDestino);
  // Without this, a group chosen earlier would come back into force unnoticed once the typed
  // companies were removed.
  if (!semDestino && !TextoVazioEpi(grupo.Texto())) grupo.SetAsString("");
}

std::string TnRuvDPCadastroEpi::EmpresasDestino() const {
  const std::string destino = GetControlValues("pCodigoEmpresaDestino");
  if (!destino.empty()) return TextoVazioEpi(destino) ? GetControlValues("pCodigoEmpresaOrigem") : destino;
  // An empty group reads as 0, which leads to the active company below.
  const int grupo = InteiroDeTextoOuZero(ApararEspacos(GetControlValues("pCodigoGrupoProcessamento")));
  if (grupo != 0) return EmpresasGrupoCalculo(Contexto().Conexao(), grupo, "");
  return std::to_string(PegarEmpresaAtiva());
}

// Inside the run's transaction: a failure takes every insert of the run back.
void TnRuvDPCadastroEpi::Executar() {
  TnDMPowerParam::Executar();
  MsgTree(TnTipoMensagem::Informacao, kMsgProcessoIniciadoEpi);
  int lidos = 0;
  int inseridos = 0;
  try {
    inseridos = CopiarEpis(lidos);
  } catch (const std::exception& e) {
    MsgTree(TnTipoMensagem::Erro, std::string(kMsgCopiaEpiDesfeita) + e.what());
    // The rethrow is what lets the caller see the failure. Swallowing it would run on into the
    // success messages below.
    throw;
  }
  MsgTree(TnTipoMensagem::Informacao, kMsgRegistrosLidosEpi + std::to_string(lidos));
  MsgTree(TnTipoMensagem::Informacao, kMsgRegistrosInseridosEpi + std::to_string(inseridos));
  MsgTree(TnTipoMensagem::Titulo, kMsgProcessoFinalizadoEpi);
}

// Returns the inserted rows and counts in lidos the source rows, not the pairs tried. With codes 1
// to 3 and two targets, one of which already has code 2, lidos is 3 and the result is 6 - 1 = 5.
int TnRuvDPCadastroEpi::CopiarEpis(int& lidos) {
  TnDMConexao& conexao = Contexto().Conexao();
  auto origem = ExecutarSQL(conexao, kSQLOrigemEpi + FilterInterval("CODIGOEPI", GetControlValues("pCodigoEPI")),
                            {{"CODIGOEMPRESA", InteiroDeTextoOuZero(ApararEspacos(GetControlValues("pCodigoEmpresaOrigem")))}});
  // Going through EMPRESA turns the interval into single codes and drops those that have no
  // company.
  auto destinos = ExecutarSQL(conexao, kSQLEmpresasDestinoEpi + FilterInterval("CODIGOEMPRESA", EmpresasDestino(), false));
  std::vector<int> empresas;
  // Kept in a vector because the list is walked again for every source row, while the query result
  // is read through once.
  for (; !destinos->Eof(); destinos->Next()) empresas.push_back(destinos->FieldByName("CODIGOEMPRESA").ComoInteger());
  int inseridos = 0;
  for (; !origem->Eof(); origem->Next()) {
    ++lidos;
    const TnValor codigo = origem->FieldByName("CODIGOEPI").Valor();
    for (int empresa : empresas) {
      // Makes the copy repeatable: a second run with the same parameters inserts nothing, and
      // neither does a source company that is its own target.
      if (PegarTemRegistro(conexao, "CADASTROEPI", "CODIGOEPI", "CODIGOEMPRESA = :E AND CODIGOEPI = :EPI",
                           {{"E", empresa}, {"EPI", codigo}}))
        continue;
      TnParametros valores{{"CODIGOEMPRESA", empresa}, {"CODIGOEPI", codigo}};
      for (const char* coluna : {"CERTIFICADOAPROVEPI", "DATAVALCERTAPROV", "DESCRICAOEPI", "OBSEPI"}) {
        const TnField& f = origem->FieldByName(coluna);
        // A null is bound with the column's own type, as it has no value from which a type could
        // be taken.
        if (f.EhNulo()) valores.Nulo(coluna, f.DataType());
        else valores.Adicionar(coluna, f.Valor());
      }
      ExecutarSQLDireto(conexao, kSQLInserirEpi, valores);
      ++inseridos;
    }
  }
  return inseridos;
}

}  // namespace corvane

namespace nruvDPCadastroEpi_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPCadastroEpi>(corvane::kFatosCadastroEpiProcesso));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nruvDPCadastroEpi_U
