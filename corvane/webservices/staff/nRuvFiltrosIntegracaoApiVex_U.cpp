/*
 * Builds condition text for the platform selections from two sources, the send panel and a saved
 * record, and decides whether an edit touched a field that counts. For a saved record, the pair of
 * kind and table picks the columns in PecasDe and the compared fields in CamposVerificados. The
 * two lists are separate, so a table added to one usually needs its entry in the other. A pair
 * without entries gives an empty condition and reports no change.
 */
#include "nRuvFiltrosIntegracaoApiVex_U.h"

#include <vector>

#include "corvane/webservices/staff/nRuvSQLIntegracaoAPIVex_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

using namespace fw;
using Tabela = TnTabelasAlteradasQueDevemAtualizarVex;

namespace {

struct TnPecaFiltro {
  const char* coluna;  // with its alias
  const char* campo;   // of the saved dataset
  int tipo;
};

// Lists the columns that tie a saved record to the selection's rows. The aliases must be those of
// the selection that receives the condition. The fewer the pieces, the wider the reach:
// dFuncPessoa has the person's code alone and so matches all of that person's contracts.
std::vector<TnPecaFiltro> PecasDe(TnCadastrosVex cadastro, Tabela tabela) {
  constexpr int I = kInclusaoInteiro;
  constexpr int D = kInclusaoData;
  if (cadastro == TnCadastrosVex::cAdmissao) {
    switch (tabela) {
      case Tabela::dFuncLocal:
        return {{"FL.CODIGOEMPRESA", "CODIGOEMPRESA", I}, {"FL.CODIGOFUNCCONTR", "CODIGOFUNCCONTR", I}};
      case Tabela::dFuncPessoa:
        return {{"FP.CODIGOFUNCPESSOA", "CODIGOFUNCPESSOA", I}};
      case Tabela::dFuncCargo:
        return {{"FC.CODIGOEMPRESA", "CODIGOEMPRESA", I}, {"FC.CODIGOFUNCCONTR", "CODIGOFUNCCONTR", I}};
      case Tabela::dFuncContrato:
        return {{"FC.CODIGOEMPRESA", "CODIGOEMPRESA", I},
                {"FC.CODIGOFUNCCONTR", "CODIGOFUNCCONTR", I},
                {"FC.DATAADM", "DATAADM", D}};
      default:
        return {};
    }
  }
  if (cadastro == TnCadastrosVex::cAfastamento) {
    switch (tabela) {
      case Tabela::dFuncLocal:
        return {{"FL.CODIGOEMPRESA", "CODIGOEMPRESA", I}, {"FL.CODIGOFUNCCONTR", "CODIGOFUNCCONTR", I}};
      case Tabela::dFuncPessoa:
        return {{"FP.CODIGOFUNCPESSOA", "CODIGOFUNCPESSOA", I}};
      // The contract alone would match each of its leaves; the date and the sequence narrow the
      // condition to the one saved.
      case Tabela::dAfastamento:
        return {{"FC.CODIGOEMPRESA", "CODIGOEMPRESA", I},
                {"FC.CODIGOFUNCCONTR", "CODIGOFUNCCONTR", I},
                {"A.DATAAFAST", "DATAAFAST", D},
                {"A.SEQ", "SEQ", I}};
      case Tabela::dFuncContrato:
        return {{"FC.CODIGOEMPRESA", "CODIGOEMPRESA", I}, {"FC.CODIGOFUNCCONTR", "CODIGOFUNCCONTR", I}};
      // dFuncCargo ends here for leaves, as a job change does not concern them.
      default:
        return {};
    }
  }
  return {};
}

// The value's text as the interval grammar reads it (dates dd/mm/yyyy).
std::string TextoInclusao(const TnValor& v) { return v.EhNulo() ? std::string() : v.ComoString(); }

// Compares the old and current value of each listed field and stops at the first difference. It
// must run while the dataset still holds the old values. A name the dataset lacks counts as
// unchanged.
bool AlterouCampos(const TnClientDataSet& ds, std::string_view lista) {
  for (const std::string& nome : SepararLista(lista, ';')) {
    const TnField* f = ds.FindField(nome);
    if (f && !(f->OldValue() == f->Valor())) return true;
  }
  return false;
}

// The fields of the saved table that the kind sends ("" none).
const char* CamposVerificados(TnCadastrosVex cadastro, Tabela tabela) {
  // The kind matters for two tables only: a leave counts for the leave kind and a job for the
  // admission kind. A changed DATAADM on the contract counts for both, while a changed OPTANTEFGTS
  // counts for neither.
  switch (tabela) {
    case Tabela::dFuncContrato:
      return "CODIGOFUNCCONTR;DATAADM";
    case Tabela::dFuncLocal:
      return "CODIGOESTAB";
    case Tabela::dFuncPessoa:
      return "NOMEFUNC;CPFFUNC;PISFUNC";
    case Tabela::dAfastamento:
      return cadastro == TnCadastrosVex::cAfastamento ? "DATAAFAST;DATATERMINO;SEQ;CODIGOSIT" : "";
    case Tabela::dFuncCargo:
      return cadastro == TnCadastrosVex::cAdmissao ? "CODIGOCARGO" : "";
    default:
      return "";
  }
}

}  // namespace

// Starts with the date range and appends one piece per filled list. With only pCodigoEstab given,
// the result is the date piece, " AND " and the E.CODIGOESTAB piece. Without a panel the result is
// empty.
std::string TnRuvMontarSQLIntegracaoApiVex::CondicaoPainel(const char* colunaData) const {
  if (!FPowerParam) return {};
  auto& p = *FPowerParam;
  const int motor = MotorAtualEnum();
  std::string condicao =
      FiltroEntre(colunaData, p.Param("pDataInicial").Valor(), p.Param("pDataFinal").Valor(), false,
                  TnTipoCampo::Date, motor);
  const std::pair<const char*, const char*> listas[] = {
      {"pCodigoEmpresa", "FC.CODIGOEMPRESA"}, {"pCodigoEstab", "E.CODIGOESTAB"}, {"pCodigoFuncContr", "FC.CODIGOFUNCCONTR"}};
  for (const auto& [alias, coluna] : listas) {
    // Trimmed first, so a list holding only spaces adds no piece.
    const std::string texto(ApararEspacos(p.Param(alias).AsString()));
    if (texto.empty()) continue;
    const std::string peca = FilterInterval(coluna, texto, false, kInclusaoInteiro, motor);
    // The joiner depends on what is already there, so the text stays valid even if the date range
    // gave nothing.
    condicao += (condicao.empty() ? "" : " AND ") + peca;
  }
  return condicao;
}

std::string TnRuvMontarSQLIntegracaoApiVex::GetSQLIntegracaoAdmissaoApiVex() const {
  return TrocarCondicaoVex(TnRuvSQLIntegracaoAPIVex::GetSQLAdmissao(), CondicaoPainel("FC.DATAADM"));
}

// The panel has no effect here: the exclusion selection is returned as it stands, without its
// dates or lists.
std::string TnRuvMontarSQLIntegracaoApiVex::GetSQLIntegracaoAdmissaoExclusaoApiVex() const {
  return TnRuvSQLIntegracaoAPIVex::GetSQLAdmissaoExclusao();
}

std::string TnRuvMontarSQLIntegracaoApiVex::GetSQLIntegracaoAfastamentoApiVex() const {
  return TrocarCondicaoVex(TnRuvSQLIntegracaoAPIVex::GetSQLAfastamento(), CondicaoPainel("A.DATAAFAST"));
}

std::string TnRuvMontarSQLIntegracaoApiVex::GetSQLIntegracaoAfastamentoExclusaoApiVex() const {
  return TnRuvSQLIntegracaoAPIVex::GetSQLAfastamentoExclusao();
}

// Needs the dataset, the kind and the table set beforehand; the defaults of the last two have no
// pieces and give an empty text. A leave yields four parts joined by AND, and one without a
// sequence has "A.SEQ IS NULL" as its last part.
std::string TnRuvFiltroDataSetApiVex::GetFiltroDataSetApiVex() const {
  if (!FDataSet) return {};
  const int motor = MotorAtualEnum();
  std::string condicao;
  for (const TnPecaFiltro& peca : PecasDe(FCadastro, FTabela)) {
    // FieldByName rather than FindField: the pieces name key fields that the dataset is expected
    // to have, whereas the change check tolerates absent ones.
    const TnField& f = FDataSet->FieldByName(peca.campo);
    const std::string texto = TextoInclusao(FDeletando ? f.OldValue() : f.Valor());
    // A missing value matches nothing rather than everything.
    const std::string parte =
        texto.empty() ? std::string(peca.coluna) + " IS NULL" : FilterInterval(peca.coluna, texto, false, peca.tipo, motor);
    condicao += (condicao.empty() ? "" : " AND ") + parte;
  }
  return condicao;
}

bool TnRuvValidacaoAdmissaoApiVex::ValidaAlterouCamposVex(Tabela ATabela, const TnClientDataSet& AClientDataSet) {
  return AlterouCampos(AClientDataSet, CamposVerificados(TnCadastrosVex::cAdmissao, ATabela));
}

bool TnRuvValidacaoAfastamentoApiVex::ValidaAlterouCamposVex(Tabela ATabela, const TnClientDataSet& AClientDataSet) {
  return AlterouCampos(AClientDataSet, CamposVerificados(TnCadastrosVex::cAfastamento, ATabela));
}

}  // namespace corvane
