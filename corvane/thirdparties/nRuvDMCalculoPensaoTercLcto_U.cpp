/*
 * Distributes one payment's alimony among beneficiaries and tracks how much is left. The query
 * parameters, module filter, panel, key of new rows and remainder are all read from pagamento_, so
 * it has to be set before any of them is refreshed. Posts, deletes and refreshes end in
 * AtualizarTotais, which leaves the sum in valorLcto_ for ValorRestante; FormCloseQuery uses that
 * remainder to decide whether to ask.
 */
#include "nRuvDMCalculoPensaoTercLcto_U.h"

#include <cstdint>
#include <string_view>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// The leading space matters: TextoSQL appends this straight after :PSEQPGTOTERC.
constexpr const char* kOrdemCalculoPensaoTerc =
    " ORDER BY T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPET, T.SEQTERCEIROPGTO, T.CODIGOBENEF, T.SEQ";

// No menu item of its own: the payment opens it, under the payment's right.
constexpr TnFatosClasse kFatosCalculoPensaoTercLcto{.caption = "Lançamento Pensão Judicial Terceiro",
                                                     .ordem = 30,
                                                     .direito = TnDireitoClasse::EmprestadoDe,
                                                     .direitoDe = "TnRuvDMTerceiroPgto",
                                                     .tabela = "CALCULOPENSAOTERC"};

// The payment's key and date, filled on every new row and not shown.
constexpr const char* kCamposPagamentoPensaoTerc[] = {"CODIGOEMPRESA", "CODIGOTERC", "COMPET", "SEQTERCEIROPGTO", "DATAPGTO"};

std::string FormatarTotalPensaoTerc(const TnDecimal& valor) { return valor.Arredondar(2).ParaTextoBR(2); }

}  // namespace

// Narrows the rows to one payment in the database; PrepararSQL must add each of the four
// parameters under the same name.
std::string TnRuvDMCalculoPensaoTercLcto::TextoSQL() const {
  return std::string("SELECT T.* FROM CALCULOPENSAOTERC T WHERE T.CODIGOEMPRESA = :PCODIGOEMPRESA AND "
                     "T.CODIGOTERC = :PCODIGOTERC AND T.COMPET = :PCOMPET AND T.SEQTERCEIROPGTO = :PSEQPGTOTERC") +
         kOrdemCalculoPensaoTerc;
}

// Company and sequence are ints in pagamento_ and are narrowed to 16 bits here, in the filter and
// in new rows, so a change of type has to reach all three places.
void TnRuvDMCalculoPensaoTercLcto::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnRuvDMCalculoPensaoTerc::PrepararSQL(sql, parametros);
  parametros.Adicionar("PCODIGOEMPRESA", TnValor(static_cast<std::int16_t>(pagamento_.codigoEmpresa)));
  parametros.Adicionar("PCODIGOTERC", TnValor(pagamento_.codigoTerc));
  parametros.Adicionar("PCOMPET", TnValor(pagamento_.compet));
  parametros.Adicionar("PSEQPGTOTERC", TnValor(static_cast<std::int16_t>(pagamento_.seqPgtoTerc)));
}

// The panel "Detalhamento dos Pagamentos dos Dependentes": the payment, read only.
void TnRuvDMCalculoPensaoTercLcto::DataModuleCreate() {
  TnRuvDMCalculoPensaoTerc::DataModuleCreate();
  // With no context, or no request in it, pagamento_ keeps its zero and empty defaults until
  // DefinirPagamento is called.
  if (TemContexto())
    if (const auto* pedido = Contexto().ServicoSeExiste<TnPedidoPensaoTerc>()) pagamento_ = pedido->pagamento;
  // The items are declared before MostrarParams runs, since it writes to them by these names.
  DeclararEntradaLivre(*this, {.nome = "pCodigoEmpresa", .legenda = "Empresa", .tipo = TnTipoEntradaLivre::Inteiro,
                               .habilitada = false, .oculta = true});
  DeclararEntradaLivre(*this, {.nome = "pCodigoTerc", .legenda = "Terceiro", .tipo = TnTipoEntradaLivre::Inteiro,
                               .hint = "Detalhamento dos Pagamentos dos Dependentes", .habilitada = false});
  DeclararEntradaLivre(
      *this, {.nome = "pCompet", .legenda = "Competência", .tipo = TnTipoEntradaLivre::MesAno, .habilitada = false});
  DeclararEntradaLivre(*this, {.nome = "pSeqPgtoTerc", .legenda = "Seqüência Pgto.",
                               .tipo = TnTipoEntradaLivre::Inteiro, .habilitada = false});
  DeclararEntradaLivre(
      *this, {.nome = "pDataPgto", .legenda = "Data Pagamento", .tipo = TnTipoEntradaLivre::Data, .habilitada = false});
  MostrarParams();
}

void TnRuvDMCalculoPensaoTercLcto::DepoisConfigurar() {
  TnRuvDMCalculoPensaoTerc::DepoisConfigurar();
  for (const char* campo : kCamposPagamentoPensaoTerc) nClientDataSet().FieldByName(campo).Visible = false;
}

// Gives a new row the payment's key and date. It acts only on the call without a field while a row
// is being inserted, so editing a stored row leaves its key alone. The base call precedes the
// early return because it sets ORIGEMDADO on edits too.
void TnRuvDMCalculoPensaoTercLcto::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCalculoPensaoTerc::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (campo || ds.State() != TnDataSetState::dsInsert) return;
  ds.FieldByName("CODIGOEMPRESA").DefinirValor(static_cast<std::int16_t>(pagamento_.codigoEmpresa));
  ds.FieldByName("CODIGOTERC").DefinirValor(pagamento_.codigoTerc);
  ds.FieldByName("COMPET").DefinirValor(pagamento_.compet);
  ds.FieldByName("SEQTERCEIROPGTO").DefinirValor(static_cast<std::int16_t>(pagamento_.seqPgtoTerc));
  ds.FieldByName("DATAPGTO").DefinirValor(pagamento_.dataPgto);
}

void TnRuvDMCalculoPensaoTercLcto::nClientDataSetAfterPost() {
  TnRuvDMCalculoPensaoTerc::nClientDataSetAfterPost();
  AtualizarTotais();
}

void TnRuvDMCalculoPensaoTercLcto::nClientDataSetAfterDelete() {
  TnRuvDMCalculoPensaoTerc::nClientDataSetAfterDelete();
  AtualizarTotais();
}

void TnRuvDMCalculoPensaoTercLcto::nClientDataSetAfterRefresh() {
  TnRuvDMCalculoPensaoTerc::nClientDataSetAfterRefresh();
  AtualizarTotais();
}

// The condition is the payment's key typed as its columns are; a new one is
// read from the database with the grid frozen.
void TnRuvDMCalculoPensaoTercLcto::AtualizarFiltroChaveLcto() {
  TnClientDataSet& ds = nClientDataSet();
  const std::string condicao =
      ValorParaFiltro("CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(pagamento_.codigoEmpresa))) + " AND " +
      ValorParaFiltro("CODIGOTERC", TnValor(pagamento_.codigoTerc)) + " AND " +
      ValorParaFiltro("COMPET", TnValor(pagamento_.compet)) + " AND " +
      ValorParaFiltro("SEQTERCEIROPGTO", TnValor(static_cast<std::int16_t>(pagamento_.seqPgtoTerc)));
  // An unchanged condition skips the read from the database.
  if (condicao != ds.FiltroModulo()) {
    ds.DisableControls();
    ds.SetFiltroModulo(condicao);
    Refresh();
    ds.EnableControls();
  }
  // Needed even when the condition is the same: DefinirPagamento may have brought a new
  // valorPgtoTerc for the same key, which alters the remainder but not the filter.
  AtualizarTotais();
}

void TnRuvDMCalculoPensaoTercLcto::MostrarParams() {
  DefinirValorEntradaLivre(*this, "pCodigoEmpresa", std::to_string(pagamento_.codigoEmpresa));
  DefinirValorEntradaLivre(*this, "pCodigoTerc", std::to_string(pagamento_.codigoTerc));
  DefinirValorEntradaLivre(*this, "pCompet", pagamento_.compet.ParaTextoMesAno());
  DefinirValorEntradaLivre(*this, "pSeqPgtoTerc", std::to_string(pagamento_.seqPgtoTerc));
  DefinirValorEntradaLivre(*this, "pDataPgto", pagamento_.dataPgto.ParaTextoBR());
  AtualizarTotais();
}

// Relies on the sum left by the last AtualizarTotais. The result is negative when too much is
// distributed: 1.500,00 less 1.600,00 gives -100,00, which also shows in red and makes closing
// ask.
TnDecimal TnRuvDMCalculoPensaoTercLcto::ValorRestante() const {
  return (pagamento_.valorPgtoTerc - valorLcto_).Arredondar(2);
}

// The framework keeps no aggregate: the module sums the payment's rows.
void TnRuvDMCalculoPensaoTercLcto::AtualizarTotais() {
  // During an import the sum and the status texts keep their former values.
  if (Importacao()) return;
  const TnClientDataSet& ds = nClientDataSet();
  // Restarting from zero means an inactive dataset leaves the payment's whole value as the
  // remainder.
  valorLcto_ = TnDecimal();
  if (ds.Active()) {
    // The column index is found once and rows are read by number, so the user's current record
    // does not move.
    const int valor = ds.FieldByName("VALOR").Indice();
    for (int linha = 0; linha < ds.RecordCount(); ++linha) {
      const TnValor v = ds.Valor(linha, valor);
      if (!v.EhNulo()) valorLcto_ = valorLcto_ + v.ComoDecimal();
    }
  }
  const TnDecimal restante = ValorRestante();
  DefinirTextoStatus(*this, "Valor Lançado", "VALOR", "Valor Lançado " + FormatarTotalPensaoTerc(valorLcto_));
  DefinirTextoStatus(*this, "Valor Restante", "VALOR", "Valor Restante " + FormatarTotalPensaoTerc(restante),
                     restante.EhZero() ? TnCorStatus::Preto : TnCorStatus::Vermelho);
  DefinirTextoStatus(*this, "Valor Inf. Pgto Terc.", "VALOR",
                     "Valor Inf. Pgto Terc. " + FormatarTotalPensaoTerc(pagamento_.valorPgtoTerc));
}

// Sums again before deciding. The reply counts by its position in the list: Sim is 0 and closes,
// Não is 1 and keeps the screen open.
bool TnRuvDMCalculoPensaoTercLcto::FormCloseQuery() {
  AtualizarTotais();
  const TnDecimal restante = ValorRestante();
  if (restante.EhZero()) return true;
  return nMessageDlg(PreencherMensagem(kFmtPensaoDivergente, {FormatarTotalPensaoTerc(restante)}),
                     TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

}  // namespace corvane

namespace nRuvDMCalculoPensaoTercLcto_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCalculoPensaoTercLcto>(
                                           corvane::kFatosCalculoPensaoTercLcto));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalculoPensaoTercLcto_U
