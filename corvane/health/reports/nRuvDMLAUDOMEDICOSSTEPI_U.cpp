/*
 * Keeps the equipment rows under a risk factor of a technical report: proposes the sequence,
 * stamps the typed row and refuses a repeated equipment code. The sequence is proposed both when a
 * row is created and when a field of its link to the factor changes, because it counts within that
 * factor row. The duplicate check builds on the same factor key.
 */
#include "nRuvDMLAUDOMEDICOSSTEPI_U.h"

#include <stdexcept>

#include "corvane/health/registries/nCarimboRegistroSST_U.h"
#include "nChaveFatorLaudo_U.h"
#include "nRuvDMLAUDOMEDICOSST_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
// The class has no access right of its own: it borrows the one of the factor form it belongs to.
constexpr TnFatosClasse kFatosLaudoEpi{.caption = "EPIs",
                                       .direito = TnDireitoClasse::EmprestadoDe,
                                       .direitoDe = kClasseLaudoMedicoSST,
                                       .tabela = "LAUDOMEDICOSSTEPI",
                                       .sql = "SELECT T.* FROM LAUDOMEDICOSSTEPI T ORDER BY T.CODIGOEMPRESA, T.DATALAUDO, "
                                              "T.CODIGOESTAB, T.CODIGOFATORRISCO, T.SEQ, T.SEQEPI",
                                       .verificaSelecao = "CODIGOEMPRESA"};
}  // namespace

void TnRuvDMLAUDOMEDICOSSTEPI::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // Every primary-key field is locked on stored rows, with the list taken from the key itself
  // rather than repeated here.
  for (const std::string& campo : SepararLista(ChavePrimaria())) GetDefinicao(campo).SetPodeAlterarChave(false);
}

void TnRuvDMLAUDOMEDICOSSTEPI::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  CarimbarRegistroDigitado(*this);
}

void TnRuvDMLAUDOMEDICOSSTEPI::nClientDataSetNewRecord() {
  TnDMClientDataSet::nClientDataSetNewRecord();
  ProporSequenciaDoFator(nClientDataSet(), "LAUDOMEDICOSSTEPI", "SEQEPI");
}

// A sequence proposed under one factor row means nothing under another, so a changed link field
// asks for a new one.
void TnRuvDMLAUDOMEDICOSSTEPI::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  ProporSequenciaSeLigacao(nClientDataSet(), campo, "LAUDOMEDICOSSTEPI", "SEQEPI");
}

// An equipment code once per factor row; the row itself aside.
void TnRuvDMLAUDOMEDICOSSTEPI::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  // With a key part or the equipment code still empty there is nothing to compare, and the row
  // passes this check.
  if (!ChaveFatorLaudoCompleta(ds) || ds.FieldByName("CODIGOEPI").EhNulo()) return;
  TnParametros chave = ChaveFatorLaudo(ds);
  // SEQEPI goes in to leave the row itself out. If sequence 1 holds equipment 5, saving it again
  // passes, but a sequence 2 with equipment 5 is refused.
  chave.Adicionar("CODIGOEPI", ds.FieldByName("CODIGOEPI").Valor()).Adicionar("SEQEPI", ds.FieldByName("SEQEPI").Valor());
  if (PegarTemRegistro("LAUDOMEDICOSSTEPI", "SEQEPI",
                       std::string(kCondicaoFatorLaudo) + " AND CODIGOEPI = :CODIGOEPI AND SEQEPI <> :SEQEPI", chave))
    throw std::runtime_error(kMsgChaveLaudoRepetida);
}

}  // namespace corvane

namespace nRuvDMLAUDOMEDICOSSTEPI_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMLAUDOMEDICOSSTEPI>(kFatosLaudoEpi));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLAUDOMEDICOSSTEPI_U
