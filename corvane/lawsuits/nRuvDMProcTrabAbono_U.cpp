/*
 * Keeps the base years of a contract's allowance indemnity and refuses a year that breaks the
 * rules of the contract. Saving runs ValidarDado, which first lets the framework check the row and
 * then queries the stored years and the contract itself; each refusal is an exception tied to
 * ANOBASE. The second class only shows the same table for consultation.
 */
#include "nRuvDMProcTrabAbono_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosAbono{
    .categoria = menu::kCadastros,
    .caption = "Abono",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseCabecalhoProcTrab,
    .tabela = "PROCTRABABONO",
    .sql = "SELECT T.* FROM PROCTRABABONO T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.ANOBASE",
    .verificaSelecao = kChaveContratoProcTrab};
constexpr TnFatosClasse kFatosConsultaAbono =
    ConsultaDe(kFatosAbono, {.categoria = menu::kConsultasProduto,
                                .caption = "Abono",
                                .direito = TnDireitoClasse::NaoControlado,
                                .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.ANOBASE FROM PROCTRABABONO T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.ANOBASE",
                                .verificaSelecao = kChaveContratoProcTrab});
}  // namespace

// The stored row being changed (its old year) counts against neither the
// repeated year nor the limit: only a new tenth year is refused.
void TnRuvDMProcTrabAbono::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& ano = ds.FieldByName("ANOBASE");
  std::string outras = CondicaoContratoProcTrab();
  TnParametros p = ParametrosContratoProcTrab(ds);
  // Example with nine years stored: changing 2015 to 2020 leaves 2015 out, counts 8 and passes. An
  // insert leaves nothing out, counts 9 and is refused.
  if (ds.State() != TnDataSetState::dsInsert && !ano.OldValue().EhNulo()) {
    outras += " AND ANOBASE <> :ANOANTIGO";
    p.Adicionar("ANOANTIGO", ano.OldValue());
  }
  // A copy, because :ANOBASE exists only in the repeated year query; the count below runs with `p`
  // as it was.
  TnParametros mesmoAno = p;
  mesmoAno.Adicionar("ANOBASE", ano.Valor());
  // Tested before the limit, so repeating a year when nine are stored reports the repetition.
  if (PegarTemRegistro("PROCTRABABONO", "CODIGOEMPRESA", outras + " AND ANOBASE = :ANOBASE", mesmoAno))
    throw EnField("ANOBASE", kMsgAnoBaseJaCadastrado);
  if (PegarQtdRegistro("PROCTRABABONO", "*", outras, p) >= kMaximoAnosAbono)
    throw EnField("ANOBASE", kMsgLimiteAbono);
  // Looks for a contract that says '0'. A null INDENABONO does not match in SQL, so its years are
  // accepted.
  if (PegarTemRegistro(kTabelaContratoProcTrab, "CODIGOEMPRESA", CondicaoContratoProcTrab() + " AND INDENABONO = '0'",
                       ParametrosContratoProcTrab(ds)))
    throw EnField("ANOBASE", kMsgAnoBaseSemIndenizacao);
}
void TnRuvDCProcTrabAbono::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  for (const char* campo : {"NRPROCTRAB", "CPFTRAB", "SEQUENCIA"}) GetDefinicao(campo).SetVisible(true);
}

}  // namespace corvane

namespace nRuvDMProcTrabAbono_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMProcTrabAbono>(corvane::kFatosAbono),
                                   fw::Classe<corvane::TnRuvDCProcTrabAbono>(corvane::kFatosConsultaAbono));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProcTrabAbono_U
