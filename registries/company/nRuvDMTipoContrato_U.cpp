#include "nRuvDMTipoContrato_U.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <initializer_list>

#include "../../frame/nEnumeracoes_U.h"
#include "nFieldDefinicao_U.h"
#include "nMensagem_U.h"
#include "nSQLNomeado_U.h"
#include "nSingletonCursorTipoContrato_U.h"

namespace fw {

namespace {

constexpr const char* kSQLTiposContrato = "SELECT T.* FROM TIPOCONTRATO T ORDER BY T.CODIGOTIPOCONTR";
constexpr const char* kTextoTipoContrato03 =
    "SELECT T.* FROM TIPOCONTRATO T WHERE T.CODIGOTIPOCONTR = :CODIGOTIPOCONTR";
constexpr const char* kTextoTipoContrato04 =
    "SELECT T.CODIGOTABINSS, T.TIPOCONTR, T.CODIGODIRFERIAS, T.PROPORCCALCULOFERIASDIA FROM TIPOCONTRATO T "
    "WHERE T.CODIGOTIPOCONTR = :CODIGOTIPOCONTR";

constexpr const char* kNomesTipoContr =
    "Prazo Determinado=01;Prazo Indeterminado=02;Tempo Parcial=03;Diretor=04;Estagiário=05;Doméstico=06;"
    "Trabalhador Rural=07;Diretor Aposentado=08;Cooperativado=09;Menor Aprendiz=10;Autônomo=11;"
    "MEI - Contribuinte Individual=12;Côngrua=99";
constexpr const char* kNomesSimNao = "Sim=1;Não=0";
constexpr const char* kCamposSimNao[] = {"CALCULAINSS", "CALCULAINSSEMP", "CALCULAIRRF", "CALCULAFGTS",
                                         "CALCULAPIS",  "CONSTARAIS",     "CONSTACAGED", "CONSTASEFIP",
                                         "PROPORCCALCULO13DIA", "PROPORCCALCULOFERIASDIA", "BOLSISTA"};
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

bool EmEdicao(const TnClientDataSet& ds) {
  return ds.State() == TnDataSetState::dsInsert || ds.State() == TnDataSetState::dsEdit;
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
  if (categESocial == 107 || categESocial == 108) return "31/12/2022";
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

void TnRuvDMTipoContrato::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                           const TnModulos& rodando) {
  AdicionarActionCadastro(lista, "TnRuvDMTipoContrato", {kCategoriaCalculo, "Tipos de Contrato", 40}, executar,
                          rodando);
}

std::string TnRuvDMTipoContrato::TextoSQL() const { return kSQLTiposContrato; }

// ---------------------------------------------------------------- life cycle

void TnRuvDMTipoContrato::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  DefinirCampos();
  TnClientDataSet& ds = nClientDataSet();
  for (const char* nome : {"TIPOCONTR", "CATEGORIA"})
    ds.FieldByName(nome).OnChange += [this](TnField& campo) { NormalizarDoisDigitos(campo); };
  // The automatic values follow the kind and the FGTS switch.
  for (const char* nome : {"TIPOCONTR", "CALCULAFGTS"})
    ds.FieldByName(nome).OnChange += [this](TnField& campo) {
      if (EmEdicao(nClientDataSet())) ChecarConfigurarAutoValor(campo);
    };
  ds.AfterApplyUpdates += [this](TnClientDataSet&) { nClientDataSetAfterApplyUpdates(); };
}

void TnRuvDMTipoContrato::DefinirCampos() {
  TnFieldDefinicao& codigo = GetDefinicao("CODIGOTIPOCONTR");
  codigo.SetAutoIncrementar({true, 1, 9999});
  codigo.SetPodeAlterarChave(false);
  GetDefinicao("TIPOCONTR").TrocarNomesValores(kNomesTipoContr);
  for (const char* campo : kCamposSimNao) GetDefinicao(campo).TrocarNomesValores(kNomesSimNao);
  GetDefinicao("CALCULAVALETRANSP")
      .TrocarNomesValores(
          "Independente do Período de Experiência=1;Até o Primeiro Vencimento Experiência=2;Até o Segundo "
          "Vencimento Experiência=3");
  GetDefinicao("VINCULO").TrocarNomesValores("Sem Vínculo=0;Com Vínculo=1;Indefinido =2");
  GetDefinicao("PERCFGTS").SetExpressao(TnSlotExpressao::Enabled, "IGUAL(CALCULAFGTS, '1')");
  GetDefinicao("PERCFGTS").SetExpressao(TnSlotExpressao::Required, "IGUAL(CALCULAFGTS, '1')");
  GetDefinicao("PERCADICFGTS").SetExpressao(TnSlotExpressao::Enabled, "IGUAL(CALCULAFGTS, '1')");
  GetDefinicao("CODIGODIRFERIAS")
      .SetExpressao(TnSlotExpressao::Enabled, "IN(TIPOCONTR, ['01', '02', '03', '05', '06', '07', '10'])");
  GetDefinicao("BOLSISTA").SetExpressao(TnSlotExpressao::Enabled, "IGUAL(CATEGESOCIAL, 901)");
}

void TnRuvDMTipoContrato::NormalizarDoisDigitos(TnField& campo) {
  if (campo.EhNulo() || !EmEdicao(nClientDataSet())) return;
  const std::string texto = campo.ComoString();
  const std::string dois = TipoComDoisDigitos(texto);
  if (dois != texto) campo.DefinirValor(dois);
}

void TnRuvDMTipoContrato::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!EmEdicao(ds)) return;
  if (!TemDireitoFerias(ds.FieldByName("TIPOCONTR").ComoString())) EdClearField("CODIGODIRFERIAS");
  if (ds.FieldByName("CALCULAFGTS").ComoString() == "0") {
    EdClearField("PERCFGTS");
    EdClearField("PERCADICFGTS");
  }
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

// The next reader of the cached types, in this session or another, loads the saved ones.
void TnRuvDMTipoContrato::nClientDataSetAfterApplyUpdates() { LiberarSingletonCursorTipoContrato(); }

std::string TnRuvDCTipoContrato::TextoSQL() const { return kSQLTiposContrato; }

}  // namespace fw

namespace nRuvDMTipoContrato_U {
namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMTipoContrato> kMeta("TnRuvDMTipoContrato");
const fw::TnMetaClasseDe<fw::TnRuvDCTipoContrato> kMetaConsulta("TnRuvDCTipoContrato");
}  // namespace

void Inicializar() {
  fw::RegistrarSQL(fw::kSQLTipoContrato03, fw::kTextoTipoContrato03);
  fw::RegistrarSQL(fw::kSQLTipoContrato04, fw::kTextoTipoContrato04);
  fw::nRegisterClasses({&kMeta, &kMetaConsulta});
}
void Finalizar() {
  fw::nUnRegisterClasses({&kMeta, &kMetaConsulta});
  fw::RemoverSQL(fw::kSQLTipoContrato04);
  fw::RemoverSQL(fw::kSQLTipoContrato03);
}
}  // namespace nRuvDMTipoContrato_U
