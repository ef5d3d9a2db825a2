/*
 * Finds fiscal entries with a retention CFOP and no referencing payroll-side row, and lets each
 * finding recheck itself and open its registry. Auditar runs the list query and makes one item per
 * key, handing it the auditor, key column and registry class through DefinirAuditor. An item's
 * Conferir goes back to the auditor's ConferirItem, which runs the same retention conditions for
 * that key. The derived auditors supply just the table, column and class names, so both directions
 * share the SQL.
 */
#include "nRuvAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"

namespace ostrel {

using namespace fw;

// ---------------------------------------------------------------- the auditor

std::string TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento::CondicoesRetencao() const {
  // Expects the outer query to name the entry table L. Using exists instead of a join keeps an
  // entry with three qualifying CFOP lines as one finding, and a single referencing row is enough
  // to remove it. The CFOP is looked up in the establishment of the line, so its setting can
  // differ between establishments.
  const std::string k = CampoChave();
  return "   and exists (        select 1          from " + TabelaCFOP() +
         " LC          join CFOP C            on C.CODIGOEMPRESA = LC.CODIGOEMPRESA           and C.CODIGOESTAB = "
         "LC.CODIGOESTAB           and C.CODIGOCFOP = LC.CODIGOCFOP           and C.APURAINSSRET = '1'         "
         "where LC.CODIGOEMPRESA = L.CODIGOEMPRESA           and LC." +
         k + " = L." + k + ")    and not exists (        select 1          from " + TabelaReferencia() +
         " TC         where TC.CODIGOEMPRESA = L.CODIGOEMPRESA           and TC." + k + " = L." + k + ") ";
}

std::string TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento::SqlLancamentos(const std::string& codigoEstab,
                                                                                 int tipoCon) const {
  // The key must stay the first column, as Auditar reads it by position.
  return "select L." + CampoChave() + "  from " + TabelaLancamento() + " L  where L.CODIGOEMPRESA = :CODIGOEMPRESA" +
         FiltroInclusion("L.CODIGOESTAB", codigoEstab, true, kInclusaoInteiro, tipoCon) +
         "   and L.DATALCTOFIS between :DATAINICIAL and :DATAFINAL" + CondicoesRetencao();
}

std::string TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento::SqlConferencia() const {
  // Leaves out establishment and period, since company and key already identify the entry.
  return "select 1   from " + TabelaLancamento() + " L  where L.CODIGOEMPRESA = :CODIGOEMPRESA   and L." +
         CampoChave() + " = :CHAVE" + CondicoesRetencao();
}

std::shared_ptr<TnListaItensAuditoria> TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento::Auditar(
    const TnFiltroAuditoriaReinf& filtro) {
  filtro_ = filtro;
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  auto linhas = conexao.Abrir(SqlLancamentos(filtro.CodigoEstab, conexao.PegarTipoCon()),
                              {{"CODIGOEMPRESA", filtro.CodigoEmpresa},
                               {"DATAINICIAL", filtro.DataInicial.Data()},
                               {"DATAFINAL", filtro.DataFinal.Data()}});
  auto lista = std::make_shared<TnListaItensAuditoria>();
  // Progress display is optional; a null pointer just skips it.
  if (progresso_) {
    progresso_->LimparProgressos();
    progresso_->ConfigurarProgressoTotal(linhas->RecordCount());
    progresso_->MostrarTexto(kTextoProgressoRetencaoINSS);
  }
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    auto item = std::make_shared<TnItemAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento>(
        filtro.CodigoEmpresa, linhas->Fields(0).ComoInt64(), DescricaoLancamento());
    // shared_from_this needs the auditor to be owned by a shared_ptr and throws otherwise. Each
    // item then keeps the auditor alive, so a finding can still be rechecked after the caller lets
    // the auditor go.
    item->DefinirAuditor(shared_from_this(), CampoChave(), ClasseCadastro());
    lista->Add(std::move(item));
    if (progresso_) progresso_->IncProgressoTotal();
  }
  return lista;
}

bool TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento::ConferirItem(const InItemAuditoria& item) {
  const auto* proprio = dynamic_cast<const TnItemAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento*>(&item);
  // An item of another kind cannot be checked here and counts as not resolved.
  if (!proprio) return false;
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  auto linhas =
      conexao.Abrir(SqlConferencia(), {{"CODIGOEMPRESA", proprio->CodigoEmpresa()}, {"CHAVE", proprio->PegarChave()}});
  // No row means the finding is settled: a referencing row now exists, the CFOP no longer computes
  // the retention, or the entry is gone.
  return linhas->IsEmpty();
}

// ---------------------------------------------------------------- the item

void TnItemAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento::DefinirAuditor(std::shared_ptr<InAuditor> auditor,
                                                                              std::string campoChave,
                                                                              std::string cadastro) {
  auditor_ = std::move(auditor);
  fieldChaveLctoFis_ = std::move(campoChave);
  dmCadastro_ = std::move(cadastro);
}

std::string TnItemAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento::PegarDescricao() const {
  return "Lançamento Fiscal Possui Natureza Configurada com Retenção de INSS - Sem Lançamento de " + descrLcto_ +
         " Referenciado!";
}

bool TnItemAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento::Conferir() {
  // Without an auditor the result is false, so the finding stays open.
  return auditor_ && auditor_->ConferirItem(*this);
}

void TnItemAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento::AtualizarCadastro() {
  // Needs DefinirAuditor to have been called, as the registry class and key column come from
  // there.
  InstanciasDM(TnContextoHost::Atual())
      .AtualizarDMRecord(dmCadastro_, ValorParaFiltro("CODIGOEMPRESA", TnValor(codigoEmpresa_)) + " AND " +
                                          ValorParaFiltro(fieldChaveLctoFis_, TnValor(chaveLctoFis_)));
}

// The registry on the entry alone: its selection is the company and the
// key, the key a selection parameter named after its column for as long as
// the registry is shown; the module and the parameter go whatever happens.
void TnItemAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento::AbrirCadastro() {
  TnContextoHost& contexto = TnContextoHost::Atual();
  TnInstanciasDM& instancias = InstanciasDM(contexto);
  TnDM& dm = instancias.CriarDMNovo(dmCadastro_, nullptr, "Individual");
  const std::string anterior = contexto.PegarValorExternalVar(fieldChaveLctoFis_);
  // Restores the parameter and destroys the module when the scope ends, by return or by exception.
  // It is set up before the parameter is changed, so a failure in any later step still puts the
  // old value back.
  struct TnLiberar {
    TnContextoHost& contexto;
    TnInstanciasDM& instancias;
    TnDM* dm;
    std::string nome, anterior;
    ~TnLiberar() {
      contexto.SetarValorExternalVar(nome, anterior);
      instancias.DestruirDM(dm);
    }
  } liberar{contexto, instancias, &dm, fieldChaveLctoFis_, anterior};
  contexto.SetarValorExternalVar(fieldChaveLctoFis_, std::to_string(chaveLctoFis_));
  if (auto* cadastro = dynamic_cast<TnDMClientDataSet*>(&dm)) {
    // A data set that was already open was read before the parameter had this key, so it must be
    // read again; a closed one is simply opened.
    if (cadastro->nClientDataSet().Active())
      cadastro->Refresh();
    else
      cadastro->nClientDataSet().Open();
  }
  // The cleanup runs as soon as this call returns, so module and parameter last exactly as long as
  // it does.
  instancias.Apresentar(dm, true);
}

}  // namespace ostrel
