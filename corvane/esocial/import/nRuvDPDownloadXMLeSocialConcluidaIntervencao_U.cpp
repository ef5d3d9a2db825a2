#include "nRuvDPDownloadXMLeSocialConcluidaIntervencao_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvRepositorioDownloadEsocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosConcluidaIntervencao{.categoria = menu::kAreaImportacaoXML,
                                                   .caption = "Download XML eSocial Concluído com Intervenção",
                                                   .direito = TnDireitoClasse::NaoControlado};

constexpr const char* kEmpresaDownloadXMLeSocialConcluidaIntervencao = "PEMPRESAORIGEM";
constexpr const char* kCodigo = "PCODIGO";
constexpr const char* kObservacao = "POBSERVACAO";

// Characters, not bytes, of a UTF-8 text.
std::size_t Caracteres(const std::string& texto) {
  std::size_t n = 0;
  for (const unsigned char c : texto) n += (c & 0xC0) != 0x80;
  return n;
}

std::vector<int> Inteiros(const std::string& lista) {
  std::vector<int> valores;
  for (const std::string& parte : SepararLista(lista)) valores.push_back(InteiroDeTextoOuZero(ApararEspacos(parte)));
  return valores;
}

}  // namespace

void TnRuvDPDownloadXMLeSocialConcluidaIntervencao::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItem(kEmpresaDownloadXMLeSocialConcluidaIntervencao, "Empresa", {TnTipoCampo::String, 2000}).SetVisible(false);
  Params().AddItem(kCodigo, "Código", {TnTipoCampo::String, 2000}).SetVisible(false);
  Params()
      .AddItem(kObservacao, "Observação", {TnTipoCampo::String, 2000}, TnControleParam::Memo)
      .SetRequired(true)
      .SetHint("Se aplica a todos os registros selecionados");
}

void TnRuvDPDownloadXMLeSocialConcluidaIntervencao::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  if (Caracteres(GetControlValues(kObservacao)) > kTamanhoMaximoObservacao)
    throw std::runtime_error("A observação excede 450 caracteres.");
  if (!dados_ && Inteiros(GetControlValues(kEmpresaDownloadXMLeSocialConcluidaIntervencao)).size() != Inteiros(GetControlValues(kCodigo)).size())
    throw std::runtime_error("Empresas e códigos dos períodos não se correspondem.");
}

void TnRuvDPDownloadXMLeSocialConcluidaIntervencao::Executar() {
  TnDMPowerParam::Executar();
  const std::string texto = "Concluído com Intervenção: " + GetControlValues(kObservacao);
  const TnDataHora agora = TnDataHora::Agora();
  const auto repositorio = TnRuvRepositorioDownloadEsocial::New();
  auto concluir = [&](int codigo, int empresa) {
    repositorio->RegistrarIntervencao(codigo, empresa, texto, agora, TnStatusDownloadXMLeSocial::sTodos);
  };
  if (dados_) {
    for (dados_->First(); !dados_->Eof(); dados_->Next())
      concluir(dados_->FieldByName("CODIGO").ComoInteger(), dados_->FieldByName("CODIGOEMPRESA").ComoInteger());
    return;
  }
  const std::vector<int> empresas = Inteiros(GetControlValues(kEmpresaDownloadXMLeSocialConcluidaIntervencao));
  const std::vector<int> codigos = Inteiros(GetControlValues(kCodigo));
  for (std::size_t i = 0; i < codigos.size(); ++i) concluir(codigos[i], empresas[i]);
}

void TnRuvDPDownloadXMLeSocialConcluidaIntervencao::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  nShowMessage("Processo concluído");
}

}  // namespace corvane

namespace nRuvDPDownloadXMLeSocialConcluidaIntervencao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPDownloadXMLeSocialConcluidaIntervencao>(
                                           corvane::kFatosConcluidaIntervencao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPDownloadXMLeSocialConcluidaIntervencao_U
