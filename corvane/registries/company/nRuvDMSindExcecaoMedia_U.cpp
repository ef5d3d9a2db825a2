#include "nRuvDMSindExcecaoMedia_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "nRuvDMSindicato_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kChaveExcecao = "CODIGOSIND;SEQEXCECAOMEDIA";
constexpr const char* kCondicaoExcecao = "CODIGOSIND = :CODIGOSIND AND SEQEXCECAOMEDIA = :SEQEXCECAOMEDIA";

TnValor QtdEventos(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 1)) return TnValor(std::int64_t{0});
  return TnValor(QtdEventosExcecaoMedia(TnValor(ArgInteiro(args, 0)), TnValor(ArgInteiro(args, 1))));
}

bool EhCampo(const TnField* campo, const char* nome) { return campo && IguaisSemCaixa(campo->Nome(), nome); }

}  // namespace

std::int64_t QtdEventosExcecaoMedia(const TnValor& codigoSind, const TnValor& seqExcecaoMedia) {
  return PegarQtdRegistro("SINDEXCECAOMEDIAEVENTO", "CODIGOEVENTO", kCondicaoExcecao,
                          {{"CODIGOSIND", codigoSind}, {"SEQEXCECAOMEDIA", seqExcecaoMedia}});
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosSindExcecaoMedia{
    .categoria = menu::kSindicatos,
    .caption = "Exceção Média",
    .ordem = 70,
    .tabela = "SINDEXCECAOMEDIA",
    .sql = "SELECT T.* FROM SINDEXCECAOMEDIA T ORDER BY T.CODIGOSIND, T.SEQEXCECAOMEDIA"};
constexpr TnFatosClasse kFatosConsultaSindExcecaoMedia = ConsultaDe(
    kFatosSindExcecaoMedia, {.categoria = menu::kConsultaSindicatos,
                             .caption = "Exceção Média",
                             .direito = TnDireitoClasse::NaoControlado,
                             .sql = "SELECT T.CODIGOSIND, T.SEQEXCECAOMEDIA, T.TIPOMEDIAVALVAR, T.TIPOMEDIAHORAEXT "
                                    "FROM SINDEXCECAOMEDIA T ORDER BY T.CODIGOSIND, T.SEQEXCECAOMEDIA"});
constexpr TnFatosClasse kFatosSindExcecaoMediaDet{
    .categoria = menu::kCadastros,
    .caption = "Exceção Média Detalhamento",
    .ordem = 131,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMSindExcecaoMedia",
    .tabela = "SINDEXCECAOMEDIADET",
    .sql = "SELECT T.* FROM SINDEXCECAOMEDIADET T ORDER BY T.CODIGOSIND, T.SEQEXCECAOMEDIA, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaSindExcecaoMediaDet =
    ConsultaDe(kFatosSindExcecaoMediaDet, {.categoria = menu::kConsultas,
                                           .caption = "Exceção Média Detalhamento",
                                           .ordem = 9,
                                           .direito = TnDireitoClasse::NaoControlado});
constexpr TnFatosClasse kFatosSindExcecaoMediaEvento{
    .categoria = menu::kCadastros,
    .caption = "Exceção Média Detalhamento Evento",
    .ordem = 131,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMSindExcecaoMedia",
    .tabela = "SINDEXCECAOMEDIAEVENTO",
    .sql = "SELECT T.* FROM SINDEXCECAOMEDIAEVENTO T ORDER BY T.CODIGOSIND, T.SEQEXCECAOMEDIA, T.CODIGOEVENTO"};
constexpr TnFatosClasse kFatosConsultaSindExcecaoMediaEvento =
    ConsultaDe(kFatosSindExcecaoMediaEvento, {.categoria = menu::kConsultas,
                                              .caption = "Exceção Média Detalhamento Evento",
                                              .ordem = 9,
                                              .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- exception

void TnRuvDMSindExcecaoMedia::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // Its value expression follows every change of the kind of average, not
  // only a new row's.
  GetDefinicao("DESCMENORVALMEDIA").SetForcarValor(true);
  AddInfoDetalhe({"TnRuvDMSindExcecaoMediaEvento", kChaveExcecao, kChaveExcecao, Sufixo(),
                  "Exceção Média Detalhamento Evento"});
  AddInfoDetalhe(
      {"TnRuvDMSindExcecaoMediaDet", kChaveExcecao, kChaveExcecao, Sufixo(), "Exceção Média Detalhamento"});
}

bool TnRuvDMSindExcecaoMedia::TresMaioresEMenores() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert)) return false;
  const TnField& consid = ds.FieldByName("CONSIDMEDIA");
  return !consid.EhNulo() && consid.ComoInteger() == kConsidMediaTresMaioresMenores;
}

// The month rows follow the kind of average chosen.
void TnRuvDMSindExcecaoMedia::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!EhCampo(campo, "CONSIDMEDIA")) return;
  for (TnDMClientDataSet* d : Detalhes())
    if (auto* meses = dynamic_cast<TnRuvDMSindExcecaoMediaDet*>(d))
      if (TnField* maior = meses->nClientDataSet().FindField("MAIORMEDIA")) meses->ChecarConfigurarCampo(*maior);
}

void TnRuvDMSindExcecaoMedia::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao() && ds.FieldByName("FORMACALCULO").EhNulo())
    ds.FieldByName("FORMACALCULO").DefinirValor(std::int16_t{kFormaCalculoIndividual});
}

void TnRuvDMSindExcecaoMedia::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (TresMaioresEMenores())
    nClientDataSet().FieldByName("DESCMENORVALMEDIA").DefinirValor(
        std::to_string(TnNaoSimEnum::EnumToValue(TnNaoSim::nsNao)));
}

void TnRuvDMSindExcecaoMedia::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  FiltrarSindicatoDaEmpresa(campo, filtro);
}

void TnRuvDMSindExcecaoMedia::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (EhCampo(&campo, "CONSIDMEDIA") || EhCampo(&campo, "CODIGOMOEDA")) ChecarConfigurarCampo(campo);
}

void TnRuvDCSindExcecaoMediaDet::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Código", "CODIGOSIND;SEQEXCECAOMEDIA;SEQ");
}

// ---------------------------------------------------------------- month rows

const TnRuvDMSindExcecaoMedia* TnRuvDMSindExcecaoMediaDet::Excecao() const {
  return dynamic_cast<const TnRuvDMSindExcecaoMedia*>(DmMaster());
}

// With "3 Maiores e 3 Menores" every month of the average counts: the
// largest values are the months themselves.
void TnRuvDMSindExcecaoMediaDet::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (campo && !EhCampo(campo, "MAIORMEDIA")) return;
  if (const TnRuvDMSindExcecaoMedia* excecao = Excecao())
    EdVisibleField("MAIORMEDIA", !excecao->TresMaioresEMenores());
}

void TnRuvDMSindExcecaoMediaDet::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  const TnRuvDMSindExcecaoMedia* excecao = Excecao();
  TnClientDataSet& ds = nClientDataSet();
  if (!excecao || !excecao->TresMaioresEMenores() || !ds.EmEdicao()) return;
  const TnField& meses = ds.FieldByName("MESESMEDIA");
  TnField& maior = ds.FieldByName("MAIORMEDIA");
  if (!(maior.Valor() == meses.Valor())) maior.DefinirValor(meses.Valor());
}

void TnRuvDMSindExcecaoMediaDet::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (EhCampo(&campo, "MESESMEDIA")) ChecarConfigurarAutoValor(campo);
}

void TnRuvDMSindExcecaoMediaDet::nClientDataSetAfterRefresh() {
  TnDMClientDataSet::nClientDataSetAfterRefresh();
  if (TnField* maior = nClientDataSet().FindField("MAIORMEDIA")) ChecarConfigurarCampo(*maior);
}

void TnRuvDMSindExcecaoMediaDet::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  FiltrarSindicatoDaEmpresa(campo, filtro);
}

// ---------------------------------------------------------------- pay items

// A pay item is in one exception of a union at most.
void TnRuvDMSindExcecaoMediaEvento::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  if (PegarQtdRegistro("SINDEXCECAOMEDIAEVENTO", "CODIGOEVENTO",
                       "CODIGOSIND = :CODIGOSIND AND CODIGOEVENTO = :CODIGOEVENTO",
                       {{"CODIGOSIND", ds.FieldByName("CODIGOSIND").Valor()},
                        {"CODIGOEVENTO", ds.FieldByName("CODIGOEVENTO").Valor()}}) > 0)
    throw EnField("CODIGOEVENTO", kMsgEventoEmOutraSequencia);
}

void TnRuvDMSindExcecaoMediaEvento::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  FiltrarSindicatoDaEmpresa(campo, filtro);
}

void TnRuvDMSindExcecaoMediaEvento::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind != TnUpdateKind::ukInsert && kind != TnUpdateKind::ukDelete) return;
  AgruparPorMeses(PegarValorDelta(delta, "CODIGOSIND"), PegarValorDelta(delta, "SEQEXCECAOMEDIA"));
}

// Two pay items or more are averaged grouped by months. The exception is
// changed in the transaction that writes the pay item, so both are saved or
// neither: within its own save when the exception's module saves with its
// details, else by its row, the open exception reading it again once the
// work commits. Falling back to one pay item keeps the form of calculation.
void TnRuvDMSindExcecaoMediaEvento::AgruparPorMeses(const TnValor& codigoSind, const TnValor& seqExcecaoMedia) {
  if (QtdEventosExcecaoMedia(codigoSind, seqExcecaoMedia) < 2) return;
  auto* excecao = dynamic_cast<TnRuvDMSindExcecaoMedia*>(DmMaster());
  TnClientDataSet* linha = excecao ? &excecao->nClientDataSet() : nullptr;
  const bool mesmaLinha = linha && linha->State() == TnDataSetState::dsBrowse && !linha->IsEmpty() &&
                          linha->FieldByName("CODIGOSIND").Valor() == codigoSind &&
                          linha->FieldByName("SEQEXCECAOMEDIA").Valor() == seqExcecaoMedia;
  if (mesmaLinha && excecao->nProvider().AdiarConfirmacao) {
    TnField& forma = linha->FieldByName("FORMACALCULO");
    if (!forma.EhNulo() && forma.ComoInteger() == kFormaCalculoAgrupado) return;
    linha->Edit();
    forma.DefinirValor(std::int16_t{kFormaCalculoAgrupado});
    linha->Post();
    if (linha->ApplyUpdates(0) > 0) excecao->nProvider().RelancarUltimoErro();
    return;
  }
  TnDMConexao& conexao = Contexto().Conexao();
  ExecutarSQLDireto(conexao,
                    std::string("UPDATE SINDEXCECAOMEDIA SET FORMACALCULO = :FORMACALCULO WHERE ") + kCondicaoExcecao +
                        " AND (FORMACALCULO IS NULL OR FORMACALCULO <> :FORMACALCULO)",
                    {{"FORMACALCULO", kFormaCalculoAgrupado},
                     {"CODIGOSIND", codigoSind},
                     {"SEQEXCECAOMEDIA", seqExcecaoMedia}});
  if (mesmaLinha)
    conexao.AoConfirmar([linha] {
      if (linha->State() == TnDataSetState::dsBrowse && linha->ChangeCount() == 0) linha->RefreshRecord();
    });
}

void TnRuvDCSindExcecaoMediaEvento::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Código", "CODIGOSIND;SEQEXCECAOMEDIA;CODIGOEVENTO");
}

}  // namespace corvane

namespace nRuvDMSindExcecaoMedia_U {
namespace {
void RegistrarFuncoes() {
  fw::FieldExpressionFunctions().RegisterFunction("PEGARQTDREGISTROSINDEXCECAOMEDIAEVENTO", corvane::QtdEventos);
}
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = RegistrarFuncoes},
    fw::Classe<corvane::TnRuvDMSindExcecaoMedia>(corvane::kFatosSindExcecaoMedia),
    fw::Classe<corvane::TnRuvDCSindExcecaoMedia>(corvane::kFatosConsultaSindExcecaoMedia),
    fw::Classe<corvane::TnRuvDMSindExcecaoMediaDet>(corvane::kFatosSindExcecaoMediaDet),
    fw::Classe<corvane::TnRuvDCSindExcecaoMediaDet>(corvane::kFatosConsultaSindExcecaoMediaDet),
    fw::Classe<corvane::TnRuvDMSindExcecaoMediaEvento>(corvane::kFatosSindExcecaoMediaEvento),
    fw::Classe<corvane::TnRuvDCSindExcecaoMediaEvento>(corvane::kFatosConsultaSindExcecaoMediaEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSindExcecaoMedia_U
