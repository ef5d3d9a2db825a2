#include "nRuvDMControlePontoDet_U.h"

#include <optional>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kSQLControlePontoDet =
    "SELECT T.* FROM CONTROLEPONTODET T "
    "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAFINAL, T.DATA";
constexpr TnFatosClasse kFatosControlePontoDet{.categoria = menu::kDigitacaoPontoDetalhe,
                                               .caption = "Horários do Ponto Detalhe",
                                               .direito = TnDireitoClasse::EmprestadoDe,
                                               .direitoDe = "TnRuvDMPontoHora",
                                               .tabela = "CONTROLEPONTODET",
                                               .sql = kSQLControlePontoDet,
                                               .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaControlePontoDet =
    ConsultaDe(kFatosControlePontoDet, {.categoria = menu::kConsultaHorarios,
                                        .caption = "Horários do Ponto - Detalhe",
                                        .ordem = 10,
                                        .direito = TnDireitoClasse::NaoControlado});
}  // namespace

TnData DataDoDiaNoPeriodo(TnData digitada, TnData inicial, TnData final) {
  if (digitada.Dias() == inicial.Dias() - 1 || digitada.Dias() == final.Dias() + 1) return digitada;
  const TnData& mes = digitada.Dia() > final.Dia() ? inicial : final;
  const std::optional<TnData> data = TnData::Validar(mes.Ano(), mes.Mes(), digitada.Dia());
  return data ? *data : digitada;
}

// ---------------------------------------------------------------- the mark pairs

namespace {
constexpr const char* kCamposPares[4][2] = {{"ENTRADAUM", "SAIDAUM"},
                                            {"ENTRADADOIS", "SAIDADOIS"},
                                            {"ENTRADATRES", "SAIDATRES"},
                                            {"ENTRADAQUATRO", "SAIDAQUATRO"}};
constexpr int kSemLimiteDePares = 99;
}  // namespace

void TnRuvDMControlePontoDet::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitarPares();
}

void TnRuvDMControlePontoDet::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  HabilitarPares();
}

void TnRuvDMControlePontoDet::HabilitarPares() {
  int pares = kSemLimiteDePares;
  if (const TnDMClientDataSet* periodo = DmMaster()) {
    const TnField& quantidade = periodo->nClientDataSet().FieldByName("QUANTIDADEHORARIO");
    if (!quantidade.EhNulo()) pares = quantidade.ComoInteger();
  }
  for (int i = 0; i < 4; ++i)
    for (const char* campo : kCamposPares[i]) {
      EdEnabledField(campo, i < pares);
      EdReadOnlyField(campo, i >= pares);
    }
}

// ---------------------------------------------------------------- the day column

void TnRuvDMControlePontoDet::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (campo.Nome() == "DATA") PosicionarDiaNoPeriodo(campo);
}

void TnRuvDMControlePontoDet::PosicionarDiaNoPeriodo(TnField& data) {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao() || data.EhNulo() || ds.FieldByName("DATAINICIAL").EhNulo() || ds.FieldByName("DATAFINAL").EhNulo())
    return;
  const TnData dia =
      DataDoDiaNoPeriodo(data.ComoData(), ds.FieldByName("DATAINICIAL").ComoData(), ds.FieldByName("DATAFINAL").ComoData());
  if (dia.Dias() != data.ComoData().Dias()) data.DefinirValor(dia);
}

// ---------------------------------------------------------------- checks

void TnRuvDMControlePontoDet::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnData dia = ds.FieldByName("DATA").ComoData();
  if (dia.Dias() < ds.FieldByName("DATAINICIAL").ComoData().Dias() ||
      dia.Dias() > ds.FieldByName("DATAFINAL").ComoData().Dias())
    throw EnField("DATA", kMsgPontoDataForaPeriodo);
}

}  // namespace corvane

namespace nRuvDMControlePontoDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMControlePontoDet>(corvane::kFatosControlePontoDet),
                                   fw::Classe<corvane::TnRuvDCControlePontoDet>(corvane::kFatosConsultaControlePontoDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMControlePontoDet_U
