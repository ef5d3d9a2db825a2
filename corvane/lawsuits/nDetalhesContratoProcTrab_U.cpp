/*
 * Gives the detail modules of a lawsuit contract their shared key conditions, lookups in the
 * contract's row and dictionary lists, and a base class that stamps each record. A condition and
 * its parameters must come from the same key, and the parameters are taken from the dataset passed
 * in.
 */
#include "nDetalhesContratoProcTrab_U.h"

#include "corvane/lawsuits/taxes/nRegrasTributosProcTrab_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

std::string CondicaoContratoProcTrab() { return CondicaoDaChaveTrib(kChaveContratoProcTrab); }
TnParametros ParametrosContratoProcTrab(const TnClientDataSet& ds) {
  return ParametrosDaChaveTrib(ds, kChaveContratoProcTrab);
}
std::string CondicaoLitigioProcTrab() { return CondicaoDaChaveTrib(kChaveLitigioProcTrab); }
TnParametros ParametrosLitigioProcTrab(const TnClientDataSet& ds) {
  return ParametrosDaChaveTrib(ds, kChaveLitigioProcTrab);
}

TnValor ColunaDoContratoProcTrab(const TnClientDataSet& ds, const char* coluna) {
  return PegarValorCampo(kTabelaContratoProcTrab, coluna, CondicaoContratoProcTrab(), ParametrosContratoProcTrab(ds));
}

// Null and empty text both give 0, so a caller cannot tell them from a stored 0.
int InteiroDoContratoProcTrab(const TnClientDataSet& ds, const char* coluna) {
  const TnValor v = ColunaDoContratoProcTrab(ds, coluna);
  if (v.EhNulo()) return 0;
  const std::string texto = v.ComoString();
  return texto.empty() ? 0 : static_cast<int>(v.ComoInteger());
}

void UsarListaDicionarioProcTrab(TnDMClientDataSet& dm, const char* campo, const char* entrada) {
  // Without a dictionary or the entry, the field keeps its definition.
  const auto dicionario = TnDicionario::Instancia();
  if (const TnEntradaDef* e = dicionario ? dicionario->EncontrarEntrada(entrada) : nullptr) {
    dm.GetDefinicao(campo).SetNomesValores(e->nomesValores);
    dm.GetDefinicao(campo).SetTipoControle(TnTipoControle::Combo);
  }
}

void TnDMDetalheContratoProcTrab::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  // Stamps only on the call without a field; calls for one field stop at the base class.
  if (!campo) CarimbarTributoProcTrab(*this);
}

void TnDMDetalheContratoProcTrab::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  CarimbarTributoProcTrab(*this);
}

}  // namespace corvane
