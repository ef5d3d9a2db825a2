/*
 * Manages the risk factors of a technical report together with the equipment details that depend
 * on them. Editing keeps dependent fields and the row number in step, and validation refuses
 * discontinued factors and repeated keys. Validation may also ask whether equipment details should
 * go; the answer waits in removerDetalhesEpi_ until the provider has written the factor row.
 * Details are then deleted inside that transaction, while the default complement is created only
 * after the commit. Deletion is refused while an environment is linked to the factor.
 */
#include "nRuvDMLAUDOMEDICOSST_U.h"

#include <cstdint>
#include <exception>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/health/registries/nCarimboRegistroSST_U.h"
#include "nChaveFatorLaudo_U.h"
#include "platform/bookkeeping/nFatorRiscoESocial_U.h"
#include "platform/bookkeeping/nFuncoesLeiauteESocial_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosLaudoMedicoSST{
    .categoria = menu::kAreaSST,
    .caption = "Fatores de Risco",
    .ordem = 0,
    .tabela = "LAUDOMEDICOSST",
    .sql = "SELECT T.* FROM LAUDOMEDICOSST T ORDER BY T.CODIGOEMPRESA, T.DATALAUDO, T.CODIGOESTAB, T.CODIGOFATORRISCO, "
           "T.SEQ",
    .verificaSelecao = "CODIGOEMPRESA"};

// The key without SEQ. These names decide which fields stay editable, when a number is proposed
// and what counts as a changed key, and they must match the parameters of the condition below.
constexpr const char* kCamposChaveAlteravel[] = {"CODIGOEMPRESA", "DATALAUDO", "CODIGOESTAB", "CODIGOFATORRISCO"};
constexpr const char* kCondicaoChaveSemSeq =
    "CODIGOEMPRESA = :CODIGOEMPRESA AND DATALAUDO = :DATALAUDO AND CODIGOESTAB = :CODIGOESTAB AND "
    "CODIGOFATORRISCO = :CODIGOFATORRISCO";


// A null field reads as 0.
bool UtilizaEpi(const TnClientDataSet& ds) { return InteiroOuZero(ds.FieldByName("UTILIZAEPI")) == kProtecaoUtilizada; }

// The key must carry every parameter kCondicaoFatorLaudo names, SEQ included.
bool TemLinhaDoFator(const char* tabela, const TnParametros& chave) {
  return PegarTemRegistro(tabela, "SEQ", kCondicaoFatorLaudo, chave);
}

// The factor row's key as the delta wrote it.
TnParametros ChaveFatorDoDelta(const TnDelta& delta) {
  // Taken from the delta rather than the dataset, so the key belongs to the row the provider is
  // handling.
  TnParametros chave;
  for (const std::string& campo : SepararLista(kLigacaoFatorLaudo)) chave.Adicionar(campo, PegarValorDelta(delta, campo));
  return chave;
}

// The environments of the establishment whose risk-factor links name the code.
constexpr const char* kSQLFatorVinculadoAmbiente =
    "SELECT 1 FROM LAUDOMEDICOSST L "
    "JOIN LAUDOMEDICOSSTAMBIENTE A ON A.CODIGOEMPRESA = L.CODIGOEMPRESA AND A.CODIGOESTAB = L.CODIGOESTAB "
    "JOIN LAUDOMEDICOSSTAMBFATRISCO F ON F.CODIGOEMPRESA = A.CODIGOEMPRESA AND F.CODIGOESTAB = A.CODIGOESTAB "
    "AND F.CODIGOAMBIENTETRAB = A.CODIGOAMBIENTETRAB AND F.DATALAUDO = A.DATALAUDO "
    "WHERE L.CODIGOEMPRESA = :CODIGOEMPRESA AND L.CODIGOESTAB = :CODIGOESTAB "
    "AND F.CODIGOFATORRISCO = :CODIGOFATORRISCO";
}  // namespace

// ---------------------------------------------------------------- form

// A stored row's company, date, establishment and code may change: the
// checks refuse a key another row holds.
void TnRuvDMLAUDOMEDICOSST::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  for (const char* campo : kCamposChaveAlteravel) GetDefinicao(campo).SetPodeAlterarChave(true);
  // The values the code and the protection force overwrite what the row holds.
  for (const char* campo : {"TIPOAVALIACAO", "UTILIZAEPI", "MEDIDAPROTECAOEPC", "EPCEFICAZ", "EPIEFICAZ"})
    GetDefinicao(campo).SetForcarValor(true);
  // Each detail is linked by the same field names on both sides, so its rows follow the current
  // factor row.
  for (const auto& [classe, titulo] : {std::pair{kClasseLaudoEpi, "EPI's"}, std::pair{kClasseLaudoEpiCompl, "EPI Complementar"},
                                       std::pair{kClasseLaudoResponsavel, "Responsável"}})
    AddInfoDetalhe({classe, kLigacaoFatorLaudo, kLigacaoFatorLaudo, "", titulo});
}

// The equipment and its complement only while EPI is used.
bool TnRuvDMLAUDOMEDICOSST::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (!TnDMClientDataSet::DetalheVisivel(info)) return false;
  if (!IguaisSemCaixa(info.classe, kClasseLaudoEpi) && !IguaisSemCaixa(info.classe, kClasseLaudoEpiCompl)) return true;
  const TnClientDataSet& ds = nClientDataSet();
  // An inactive or empty dataset has no row to read, so both conditions come before the field.
  return ds.Active() && !ds.IsEmpty() && UtilizaEpi(ds);
}

void TnRuvDMLAUDOMEDICOSST::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  CarimbarRegistroDigitado(*this);
}

// The absence of harmful agents is evaluated qualitatively.
void TnRuvDMLAUDOMEDICOSST::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  // Leaving a field also happens while merely browsing, when nothing may be written.
  if (campo.Nome() != "CODIGOFATORRISCO" || !nClientDataSet().EmEdicao()) return;
  // Blanks around the typed code are ignored. The type is forced only for this one code; for
  // others it stays as typed.
  if (ApararEspacos(campo.ComoString()) == bookkeeping::kFatorRiscoAusenciaAgenteNocivo)
    nClientDataSet().FieldByName("TIPOAVALIACAO").DefinirValor(std::int16_t{2});
}

// A new row is numbered as its key is typed; without collective protection
// the EPC efficacy goes back to "0".
void TnRuvDMLAUDOMEDICOSST::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  // SEQ is not in the list, so writing the proposed number does not start the numbering again.
  for (const char* chave : kCamposChaveAlteravel)
    if (campo.Nome() == chave) ProporSequencia();
  if (campo.Nome() != "MEDIDAPROTECAOEPC" || !nClientDataSet().EmEdicao()) return;
  TnField& eficaz = nClientDataSet().FieldByName("EPCEFICAZ");
  // The value is written only when it differs, which avoids a needless change event on EPCEFICAZ.
  if (InteiroOuZero(campo) != kProtecaoUtilizada && eficaz.ComoString() != "0") eficaz.DefinirValor(TnValor("0"));
}

// A new row's SEQ counts within its company, report date, establishment
// and code, once all four are typed.
void TnRuvDMLAUDOMEDICOSST::ProporSequencia() {
  TnClientDataSet& ds = nClientDataSet();
  // A stored row keeps its SEQ even when its key is edited, since its details are linked through
  // it.
  if (ds.State() != TnDataSetState::dsInsert) return;
  TnParametros chave;
  for (const char* campo : kCamposChaveAlteravel) {
    // Leaving at the first empty field makes the order of typing irrelevant: the last of the four
    // to be filled triggers the proposal.
    if (ds.FieldByName(campo).EhNulo()) return;
    chave.Adicionar(campo, ds.FieldByName(campo).Valor());
  }
  // If SEQ 1 is already stored for the same four values, the new row gets 2. The ceiling of 9999
  // also keeps the number within the 16-bit field below.
  const std::int64_t proxima = PegarProximoCodigoSomente("LAUDOMEDICOSST", "SEQ", kCondicaoChaveSemSeq, chave, 1, 9999);
  DefinirValorProtegido(ds.FieldByName("SEQ"), TnValor(static_cast<std::int16_t>(proxima)));
}

// ---------------------------------------------------------------- checks

void TnRuvDMLAUDOMEDICOSST::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  // Cleared on every validation, so an answer given for a save that failed cannot carry over to
  // the next one.
  removerDetalhesEpi_ = false;
  ChecarFatorDescontinuado();
  ChecarChaveAlterada();
  // The question comes last: nobody is asked about details for a row the other checks refuse.
  PerguntarRemocaoDetalhesEpi();
}

// A factor ending today is still in force.
void TnRuvDMLAUDOMEDICOSST::ChecarFatorDescontinuado() {
  const TnValores fim = EdFindValueDataSetLookup("CODIGOFATORRISCO", "DATAFINAL");
  // No factor found, or a factor without an end date, counts as not discontinued.
  if (fim.empty() || fim[0].EhNulo()) return;
  if (fim[0].ComoData() < TnData::Hoje()) throw EnField("CODIGOFATORRISCO", kMsgFatorRiscoDescontinuado);
}

// An edited key that meets another row of the report, whatever its SEQ.
void TnRuvDMLAUDOMEDICOSST::ChecarChaveAlterada() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsEdit) return;
  bool mudou = false;
  for (const char* campo : kCamposChaveAlteravel) {
    const TnField& f = ds.FieldByName(campo);
    // Compared as text, so a null can be set against a value without a special case.
    mudou = mudou || f.Valor().ComoString() != f.OldValue().ComoString();
  }
  if (!mudou) return;
  TnParametros chave;
  for (const char* campo : kCamposChaveAlteravel) chave.Adicionar(campo, ds.FieldByName(campo).Valor());
  // The row's own stored version cannot match, because at least one of the four values differs
  // from it. That is why the condition needs no exclusion by SEQ.
  if (PegarTemRegistro("LAUDOMEDICOSST", "SEQ", kCondicaoChaveSemSeq, chave))
    throw std::runtime_error(kMsgChaveLaudoRepetida);
}

// The answer is kept for the save: the rows go once the factor row is written.
void TnRuvDMLAUDOMEDICOSST::PerguntarRemocaoDetalhesEpi() {
  const TnClientDataSet& ds = nClientDataSet();
  // Asked only for an edited row that does not use EPI and has a complete key; a new row has no
  // stored details yet.
  if (ds.State() != TnDataSetState::dsEdit || UtilizaEpi(ds) || !ChaveFatorLaudoCompleta(ds)) return;
  const TnParametros chave = ChaveFatorLaudo(ds);
  // With neither table holding a row there is nothing to remove and no question.
  if (!TemLinhaDoFator("LAUDOMEDICOSSTEPICOMPL", chave) && !TemLinhaDoFator("LAUDOMEDICOSSTEPI", chave)) return;
  // The result is the button's position: 0 is "Sim". Any other answer keeps the details, and the
  // save goes on.
  removerDetalhesEpi_ = nMessageDlg(kPerguntaRemoverDetalhesEpi, TnTipoDialogo::Aviso, {"Sim", "Não"}) == 0;
}

// ---------------------------------------------------------------- saving

void TnRuvDMLAUDOMEDICOSST::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  // A deleted factor row needs neither the removal nor a default complement.
  if (kind == TnUpdateKind::ukDelete) return;
  if (kind == TnUpdateKind::ukModify && removerDetalhesEpi_) RemoverDetalhesEpi(delta);
  // The answer serves one written row and is dropped before the next.
  removerDetalhesEpi_ = false;
  // Applies to inserted and changed rows alike; a null value creates nothing.
  const TnValor utiliza = PegarValorDelta(delta, "UTILIZAEPI");
  if (!utiliza.EhNulo() && utiliza.ComoInteger() == kProtecaoUtilizada) CriarComplementoPadraoAoConfirmar(delta);
}

// In the transaction that wrote the factor row: a save that fails keeps them.
void TnRuvDMLAUDOMEDICOSST::RemoverDetalhesEpi(const TnDelta& delta) {
  const TnParametros chave = ChaveFatorDoDelta(delta);
  ExecutarSQLDireto(std::string("DELETE FROM LAUDOMEDICOSSTEPI WHERE ") + kCondicaoFatorLaudo, chave);
  ExecutarSQLDireto(std::string("DELETE FROM LAUDOMEDICOSSTEPICOMPL WHERE ") + kCondicaoFatorLaudo, chave);
  // The detail forms are refreshed only after the commit, since a rollback would bring the deleted
  // rows back.
  Contexto().Conexao().AoConfirmar([] {
    AtualizarDM(kClasseLaudoEpi);
    AtualizarDM(kClasseLaudoEpiCompl);
  });
}

// Once the factor row is committed: a failure there leaves it saved.
void TnRuvDMLAUDOMEDICOSST::CriarComplementoPadraoAoConfirmar(const TnDelta& delta) {
  const TnParametros chave = ChaveFatorDoDelta(delta);
  // The key is copied into the callback because it runs after this method has returned, when the
  // delta may be gone.
  Contexto().Conexao().AoConfirmar([chave] {
    // The factor row can no longer be undone at this point, so an error is shown to the person
    // instead of being thrown into the commit.
    try {
      if (CriarLaudoMedicoSSTEPIComplDefault(chave)) AtualizarDM(kClasseLaudoEpiCompl);
    } catch (const std::exception& e) {
      nShowMessage(e.what());
    }
  });
}

// Inserts the default complement of a factor row unless one exists, and tells whether it did.
// Repeated saves therefore leave a complement the person has edited untouched, and the caller
// refreshes the form only when there is a new row.
bool CriarLaudoMedicoSSTEPIComplDefault(const TnParametros& chaveFator) {
  if (TemLinhaDoFator("LAUDOMEDICOSSTEPICOMPL", chaveFator)) return false;
  TnParametros valores = chaveFator;
  // The insert below bypasses the forms and their automatic values, so the origin, user and time
  // are supplied here.
  valores.Adicionar("ORIGEMDADO", TnValor(std::int16_t{2}))
      .Adicionar("CODIGOUSUARIO", TnValor(static_cast<std::int16_t>(PegarCodigoUsuario())))
      .Adicionar("DATAHORALCTO", TnValor(TnDataHora::Agora()));
  ExecutarSQLDireto(
      "INSERT INTO LAUDOMEDICOSSTEPICOMPL (CODIGOEMPRESA, DATALAUDO, CODIGOESTAB, CODIGOFATORRISCO, SEQ, EPIINVIABTEC, "
      "OBSCONDICOES, OBSUSOININTEREPI, PRAZOVALIDADE, PERIODICIDADETROCA, HIGIENIZACAO, ORIGEMDADO, CODIGOUSUARIO, "
      "DATAHORALCTO) VALUES (:CODIGOEMPRESA, :DATALAUDO, :CODIGOESTAB, :CODIGOFATORRISCO, :SEQ, '1', '1', '1', '1', "
      "'1', '1', :ORIGEMDADO, :CODIGOUSUARIO, :DATAHORALCTO)",
      valores);
  return true;
}

// ---------------------------------------------------------------- deleting

void TnRuvDMLAUDOMEDICOSST::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  const TnClientDataSet& ds = nClientDataSet();
  // Neither the report date nor SEQ is passed, so a link under any report of the establishment
  // blocks the deletion. One row is enough to know, hence the limit of 1.
  auto vinculo = ExecutarSQL(kSQLFatorVinculadoAmbiente,
                             {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                              {"CODIGOESTAB", ds.FieldByName("CODIGOESTAB").Valor()},
                              {"CODIGOFATORRISCO", ds.FieldByName("CODIGOFATORRISCO").Valor()}},
                             1);
  if (!vinculo->IsEmpty()) throw std::runtime_error(kMsgFatorComVinculoLaudo);
}

}  // namespace corvane

namespace nRuvDMLAUDOMEDICOSST_U {
namespace {
using namespace corvane;
void RegistrarFuncoesLaudo() { bookkeeping::RegistrarFuncoesLeiauteESocial(); }
// The eSocial layout functions are registered when the unit starts, along with the form class.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = RegistrarFuncoesLaudo},
                                   fw::Classe<TnRuvDMLAUDOMEDICOSST>(kFatosLaudoMedicoSST));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLAUDOMEDICOSST_U
