/*
 * Keeps the days worked in intermittent receipts, as one row per receipt with a detail row per
 * day. The two are tied by the six columns that identify a receipt, and on insertion both get the
 * same default calculation type and sequence. Saving the receipt row requires an existing receipt
 * for the competence; saving a day requires a date inside the worker's convocation and a working
 * time that fits in a day. Consultation classes for both tables reuse the same facts.
 */
#include "nRuvDMDiaTrabIntermitente_U.h"

#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nFuncoesLeiauteESocial_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nDatasConvocacao_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosDiaTrabIntermitente{
    .categoria = menu::kIntermitenteConvocacao,
    .caption = "Dias Trabalhados",
    .tabela = "DIATRABINTERMITENTE",
    .sql = "SELECT T.* FROM DIATRABINTERMITENTE T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOCONVOCACAO, "
           "T.COMPET, T.CODIGOTIPOCALC, T.SEQRECIBOINTERMITENTE"};
// The detail has no right of its own: it borrows that of the receipt row's class, so access to the
// two is granted together.
constexpr TnFatosClasse kFatosDiaTrabIntermitenteDet{
    .categoria = menu::kIntermitenteConvocacao,
    .caption = "Dias Trabalhados Detalhe",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMDiaTrabIntermitente",
    .tabela = "DIATRABINTERMITENTEDET",
    .sql = "SELECT T.* FROM DIATRABINTERMITENTEDET T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, "
           "T.CODIGOCONVOCACAO, T.COMPET, T.CODIGOTIPOCALC, T.SEQRECIBOINTERMITENTE, T.DIA"};
constexpr TnFatosClasse kFatosConsultaDiaTrabIntermitente = ConsultaDe(
    kFatosDiaTrabIntermitente,
    {.categoria = menu::kIntermitenteConvocacao, .caption = "Dias Trabalhados", .direito = TnDireitoClasse::NaoControlado});
constexpr TnFatosClasse kFatosConsultaDiaTrabIntermitenteDet =
    ConsultaDe(kFatosDiaTrabIntermitenteDet, {.categoria = menu::kIntermitenteConvocacao,
                                              .caption = "Dias Trabalhados Detalhe",
                                              .direito = TnDireitoClasse::NaoControlado});

// A null key column is looked up as 0 instead of being converted while null.
int InteiroDiaTrab(const TnClientDataSet& ds, const char* nome) {
  const TnField& campo = ds.FieldByName(nome);
  return campo.EhNulo() ? 0 : campo.ComoInteger();
}

// A new row's receipt is the normal calculation's first.
void PreencherTipoESequenciaDiaTrab(TnClientDataSet& ds) {
  // Rows already stored keep their type and sequence, since both belong to the key that links the
  // days to the receipt.
  if (ds.State() != TnDataSetState::dsInsert) return;
  // Only null columns are filled: a row that arrives with sequence 3 and no type gets type 1 and
  // keeps 3.
  if (ds.FieldByName("CODIGOTIPOCALC").EhNulo()) ds.FieldByName("CODIGOTIPOCALC").DefinirValor(TnValor(std::int16_t{1}));
  if (ds.FieldByName("SEQRECIBOINTERMITENTE").EhNulo()) ds.FieldByName("SEQRECIBOINTERMITENTE").DefinirValor(TnValor(1));
}

}  // namespace

void TnRuvDMDiaTrabIntermitente::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // All six columns are needed. With the sequence left out, two receipts of the same competence
  // and type would show each other's days.
  AddInfoDetalhe({.classe = kClasseDiaTrabIntermitenteDet,
                  .camposMestre = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOCONVOCACAO;COMPET;CODIGOTIPOCALC;SEQRECIBOINTERMITENTE",
                  .camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOCONVOCACAO;COMPET;CODIGOTIPOCALC;SEQRECIBOINTERMITENTE",
                  .nome = {},
                  .titulo = "Dias Trabalhados Detalhe"});
}

void TnRuvDMDiaTrabIntermitente::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  // The defaults are set only in the call that names no field, not in those made for a single
  // column.
  if (!campo) PreencherTipoESequenciaDiaTrab(nClientDataSet());
}

// A receipt of the competence, whatever its calculation type and sequence.
void TnRuvDMDiaTrabIntermitente::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& compet = ds.FieldByName("COMPET");
  // The null test comes first, so the competence is converted to a date only when there is one. A
  // missing competence and a missing receipt give the same error, and the join means a receipt
  // whose period doesn't exist is not counted.
  if (compet.EhNulo() ||
      !PegarTemRegistro("RECIBOINTERMITENTE R JOIN CONVOCACAOINTERMITENTE C ON C.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
                        "C.CODIGOCONVOCACAO = R.CODIGOCONVOCACAO",
                        "R.CODIGOEMPRESA",
                        "R.CODIGOEMPRESA = :E AND R.CODIGOFUNCCONTR = :F AND R.CODIGOCONVOCACAO = :C AND R.COMPET = :M",
                        {{"E", InteiroDiaTrab(ds, "CODIGOEMPRESA")},
                         {"F", InteiroDiaTrab(ds, "CODIGOFUNCCONTR")},
                         {"C", InteiroDiaTrab(ds, "CODIGOCONVOCACAO")},
                         {"M", compet.ComoData()}}))
    throw EnField("COMPET", kMsgReciboIntermitenteNaoLocalizado);
}

// A day is not deleted from here: the receipt's calculation keeps its days.
void TnRuvDMDiaTrabIntermitenteDet::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  ConfigurarActionForm({TnActBtnForm::Excluir}, false);
}

void TnRuvDMDiaTrabIntermitenteDet::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  // Uses the same defaults as the receipt row, so a day and a receipt both entered without type
  // and sequence still match on the link.
  if (!campo) PreencherTipoESequenciaDiaTrab(nClientDataSet());
}

void TnRuvDMDiaTrabIntermitenteDet::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& dia = ds.FieldByName("DIA");
  if (!dia.EhNulo()) {
    // The dates are looked up for this worker's convocation; when none are found, every day is
    // refused.
    const auto datas = payroll::PegarDatasConvocacao(InteiroDiaTrab(ds, "CODIGOEMPRESA"),
                                                     InteiroDiaTrab(ds, "CODIGOFUNCCONTR"),
                                                     InteiroDiaTrab(ds, "CODIGOCONVOCACAO"));
    const TnData d = dia.ComoData();
    // Both ends belong to the convocation: from 20/03 to 05/04, the days 20/03 and 05/04 pass and
    // 06/04 is refused.
    if (!datas || d < datas->inicial || datas->final < d)
    {
      std::string mensagem = kMsgDiaForaDaConvocacao;
      // Puts the refused date in place of the two characters "%s". The message must contain that
      // mark, because replace throws when find gives no position.
      mensagem.replace(mensagem.find("%s"), 2, d.ParaTextoBR());
      throw EnField("DIA", mensagem);
    }
  }
  const TnField& horas = ds.FieldByName("HRSTRAB");
  // The limit is in minutes, so the column is too, despite its name: eight hours are 480. Zero and
  // the limit itself are accepted.
  if (!horas.EhNulo() && (horas.ComoInt64() < 0 || horas.ComoInt64() > kMinutosMaximosDia))
    throw EnField("HRSTRAB", kMsgHorasAlemDoDia);
}

}  // namespace corvane

namespace nRuvDMDiaTrabIntermitente_U {
namespace {
// Unlike a unit that only lists its classes, this one also registers the eSocial layout functions
// when it starts.
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = bookkeeping::RegistrarFuncoesLeiauteESocial},
    fw::Classe<corvane::TnRuvDMDiaTrabIntermitente>(corvane::kFatosDiaTrabIntermitente),
    fw::Classe<corvane::TnRuvDMDiaTrabIntermitenteDet>(corvane::kFatosDiaTrabIntermitenteDet),
    fw::Classe<corvane::TnRuvDCDiaTrabIntermitente>(corvane::kFatosConsultaDiaTrabIntermitente),
    fw::Classe<corvane::TnRuvDCDiaTrabIntermitenteDet>(corvane::kFatosConsultaDiaTrabIntermitenteDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMDiaTrabIntermitente_U
