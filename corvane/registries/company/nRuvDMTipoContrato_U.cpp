#include "nRuvDMTipoContrato_U.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <initializer_list>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nValidacoesContratoVerdeAmarelo_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr const char* kTextoTipoContrato03 =
    "SELECT T.* FROM TIPOCONTRATO T WHERE T.CODIGOTIPOCONTR = :CODIGOTIPOCONTR";
constexpr const char* kTextoTipoContrato04 =
    "SELECT T.CODIGOTABINSS, T.TIPOCONTR, T.CODIGODIRFERIAS, T.PROPORCCALCULOFERIASDIA FROM TIPOCONTRATO T "
    "WHERE T.CODIGOTIPOCONTR = :CODIGOTIPOCONTR";

// Switches a new type starts with off.
constexpr const char* kCamposDesligados[] = {"CALCULAINSS", "CALCULAINSSEMP", "CALCULAIRRF", "CALCULAFGTS",
                                             "CALCULAPIS",  "CONSTARAIS",     "CONSTACAGED", "CONSTASEFIP"};

constexpr int kComVinculo[] = {101, 102, 103, 104, 105, 106, 107, 108, 111, 301, 302, 303, 306, 307, 309};
constexpr int kSemVinculo[] = {201, 202, 305, 308, 401, 410, 701, 711, 712, 721, 722, 723, 731,
                               734, 738, 741, 751, 761, 771, 781, 901, 902, 903, 904, 905};

template <std::size_t N>
bool Contem(const int (&lista)[N], int valor) {
  return std::find(std::begin(lista), std::end(lista), valor) != std::end(lista);
}

void PreencherSeNulo(TnField& campo, const TnValor& valor) {
  if (campo.EhNulo()) campo.DefinirValor(valor);
}

}  // namespace

bool TemDireitoFerias(const std::string& tipoContr) {
  // The kind read as a number ("1" is kind "01"); no number, no kind.
  std::int32_t numero = 0;
  const auto fim = tipoContr.data() + tipoContr.size();
  if (tipoContr.empty() || std::from_chars(tipoContr.data(), fim, numero).ptr != fim) return false;
  const auto& valores = TnTipoContratoEnum::GetValues();
  if (std::find(valores.begin(), valores.end(), numero) == valores.end()) return false;
  const TnTipoContrato tipo = TnTipoContratoEnum::ValueToEnum(numero);
  return TnTipoContratoEnum::EstaNoArray(
      tipo, {TnTipoContrato::tcPrazoDeterminado, TnTipoContrato::tcPrazoIndeterminado, TnTipoContrato::tcTempoParcial,
             TnTipoContrato::tcEstagiario, TnTipoContrato::tcDomestico, TnTipoContrato::tcTrabalhadorRural,
             TnTipoContrato::tcMenorAprendiz});
}

std::string DataDescontinuacaoCategESocial(int categESocial) {
  if (EhCategoriaVerdeAmarelo(categESocial)) return "31/12/2022";
  if (categESocial == 308) return "25/04/2023";
  return {};
}

int VinculoDaCategESocial(int categESocial) {
  if (Contem(kComVinculo, categESocial)) return 1;
  if (Contem(kSemVinculo, categESocial)) return 0;
  return -1;
}

std::string TipoComDoisDigitos(const std::string& tipo) {
  if (tipo.size() == 1 && std::isdigit(static_cast<unsigned char>(tipo[0]))) return "0" + tipo;
  return tipo;
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosTipoContrato{.categoria = menu::kCalculo,
                                           .caption = "Tipos de Contrato",
                                           .ordem = 40,
                                           .tabela = "TIPOCONTRATO",
                                           .sql = "SELECT T.* FROM TIPOCONTRATO T ORDER BY T.CODIGOTIPOCONTR"};
constexpr TnFatosClasse kFatosConsultaTipoContrato = ConsultaDe(kFatosTipoContrato);
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMTipoContrato::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  const std::string& nome = campo.Nome();
  if (nome == "TIPOCONTR" || nome == "CATEGORIA") NormalizarDoisDigitos(campo);
  // The automatic values follow the kind and the FGTS switch.
  if ((nome == "TIPOCONTR" || nome == "CALCULAFGTS") && nClientDataSet().EmEdicao()) ChecarConfigurarAutoValor(campo);
}

void TnRuvDMTipoContrato::NormalizarDoisDigitos(TnField& campo) {
  if (campo.EhNulo() || !nClientDataSet().EmEdicao()) return;
  const std::string texto = campo.ComoString();
  const std::string dois = TipoComDoisDigitos(texto);
  if (dois != texto) campo.DefinirValor(dois);
}

void TnRuvDMTipoContrato::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!nClientDataSet().EmEdicao()) return;
  LimparSemDireito();
  PreencherPadroes();
}

// No vacation entitlement without a kind that gives one; no FGTS rates
// without the FGTS.
void TnRuvDMTipoContrato::LimparSemDireito() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!TemDireitoFerias(ds.FieldByName("TIPOCONTR").ComoString())) EdClearField("CODIGODIRFERIAS");
  if (ds.FieldByName("CALCULAFGTS").ComoString() == "0") {
    EdClearField("PERCFGTS");
    EdClearField("PERCADICFGTS");
  }
}

// What a new type starts with where nothing was typed.
void TnRuvDMTipoContrato::PreencherPadroes() {
  TnClientDataSet& ds = nClientDataSet();
  PreencherSeNulo(ds.FieldByName("CATEGESOCIAL"), TnValor(static_cast<std::int16_t>(kCategESocialPadrao)));
  PreencherSeNulo(ds.FieldByName("TIPOCONTR"), TnValor(kTipoContrPadrao));
  PreencherSeNulo(ds.FieldByName("CATEGORIA"), TnValor(kCategoriaPadrao));
  const std::string nao = std::to_string(TnNaoSimEnum::EnumToValue(TnNaoSim::nsNao));
  for (const char* nome : kCamposDesligados) PreencherSeNulo(ds.FieldByName(nome), TnValor(nao));
  PreencherSeNulo(ds.FieldByName("CALCULAVALETRANSP"), TnValor(std::int16_t{1}));
}

void TnRuvDMTipoContrato::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  CorrigirDisplayLabel("CATEGORIA");
}

// ---------------------------------------------------------------- checks

void TnRuvDMTipoContrato::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarDireitoFerias();
  ConfirmarCategoriaDescontinuada();
  ChecarVinculo();
}

void TnRuvDMTipoContrato::ChecarDireitoFerias() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!TemDireitoFerias(ds.FieldByName("TIPOCONTR").ComoString())) return;
  const TnField& direito = ds.FieldByName("CODIGODIRFERIAS");
  if ((direito.EhNulo() ? 0 : direito.ComoInteger()) < 1) throw EnField("CODIGODIRFERIAS", kMsgDireitoFeriasInvalido);
}

// "Não" cancels the save silently.
void TnRuvDMTipoContrato::ConfirmarCategoriaDescontinuada() {
  if (Importacao()) return;
  const TnField& categoria = nClientDataSet().FieldByName("CATEGESOCIAL");
  if (categoria.EhNulo()) return;
  const std::string data = DataDescontinuacaoCategESocial(categoria.ComoInteger());
  if (data.empty()) return;
  if (nMessageDlg(std::string(kMsgCategoriaDescontinuada) + data + "\n" + kMsgDesejaContinuar,
                  TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    Abort();
}

void TnRuvDMTipoContrato::ChecarVinculo() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& categoria = ds.FieldByName("CATEGESOCIAL");
  if (categoria.EhNulo()) return;
  const int esperado = VinculoDaCategESocial(categoria.ComoInteger());
  if (esperado < 0) return;
  const TnField& vinculo = ds.FieldByName("VINCULO");
  if (vinculo.EhNulo() || vinculo.ComoInteger() != esperado) throw EnField("VINCULO", kMsgVinculoIncompativel);
}

}  // namespace corvane

namespace nRuvDMTipoContrato_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLTipoContrato03, corvane::kTextoTipoContrato03},
                                             {corvane::kSQLTipoContrato04, corvane::kTextoTipoContrato04}}},
                                   fw::Classe<corvane::TnRuvDMTipoContrato>(corvane::kFatosTipoContrato),
                                   fw::Classe<corvane::TnRuvDCTipoContrato>(corvane::kFatosConsultaTipoContrato));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTipoContrato_U
