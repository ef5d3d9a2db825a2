#include "nRuvGerenteNotificacao_U.h"

#include <stdexcept>

#include "platform/bookkeeping/nDocumentoXMLEvento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;
using namespace bookkeeping;

// ---------------------------------------------------------------- a check

TnChecagemNotificacao::TnChecagemNotificacao(std::string caption, std::vector<TnCampoChecagem> campos)
    : caption_(std::move(caption)), campos_(std::move(campos)) {}

TnChecagemNotificacao::~TnChecagemNotificacao() = default;

std::string TnChecagemNotificacao::CaptionCampo(std::string_view nome) const {
  for (const TnCampoChecagem& c : campos_)
    if (IguaisSemCaixa(c.nome, nome)) return c.caption.empty() ? c.nome : c.caption;
  return std::string(nome);
}

void TnChecagemNotificacao::Adicionar(TnValores linha) {
  if (linha.size() != campos_.size())
    throw std::invalid_argument("A notificação \"" + caption_ + "\" tem " + std::to_string(campos_.size()) +
                                " colunas e recebeu " + std::to_string(linha.size()) + " valores");
  linhas_.push_back(std::move(linha));
}

void TnChecagemNotificacao::GerarCDS() {
  if (cds_ && static_cast<std::size_t>(cds_->RecordCount()) == linhas_.size()) return;
  cds_.reset();
  if (linhas_.empty()) return;
  auto cds = std::make_shared<TnClientDataSet>();
  cds->Name = caption_;
  for (const TnCampoChecagem& c : campos_) cds->AdicionarCampo(c.nome, c.tipo).DisplayLabel = c.caption;
  cds->CreateDataSet();
  for (const TnValores& linha : linhas_) cds->AdicionarLinha(linha);
  cds->First();
  cds->ReadOnly = true;
  cds_ = std::move(cds);
}

// ---------------------------------------------------------------- the manager

TnRuvGerenteNotificacao::TnRuvGerenteNotificacao() = default;
TnRuvGerenteNotificacao::~TnRuvGerenteNotificacao() = default;

void TnRuvGerenteNotificacao::Adicionar(int empresa, int contrato, std::string texto) {
  if (!checagemCalculo_)
    checagemCalculo_ = &AdicionarChecagem(kCaptionNotificacoesCalculo, {{"CODIGOEMPRESA", "Empresa", {TnTipoCampo::Integer}},
                                                                        {"CODIGOFUNCCONTR", "Contrato", {TnTipoCampo::Integer}},
                                                                        {"MENSAGEM", "Mensagem", {TnTipoCampo::String, 1000}}});
  checagemCalculo_->Adicionar({TnValor(empresa), contrato ? TnValor(contrato) : TnValor(), TnValor(texto)});
  notificacoes_.push_back({empresa, contrato, std::move(texto)});
}

void TnRuvGerenteNotificacao::Exibir() const {
  if (notificacoes_.empty()) return;
  TnAviso aviso;
  aviso.AddTituloMensagem(kCaptionNotificacoesCalculo);
  for (const auto& n : notificacoes_)
    aviso.AddAviso(n.texto, std::to_string(n.empresa), n.contrato ? std::to_string(n.contrato) : std::string());
  aviso.Listar();
}

TnChecagemNotificacao& TnRuvGerenteNotificacao::AdicionarChecagem(std::string caption,
                                                                  std::vector<TnCampoChecagem> campos) {
  return AdicionarChecagem(std::make_unique<TnChecagemNotificacao>(std::move(caption), std::move(campos)));
}

TnChecagemNotificacao& TnRuvGerenteNotificacao::AdicionarChecagem(std::unique_ptr<TnChecagemNotificacao> checagem) {
  if (!checagem) throw std::invalid_argument("Checagem de notificação vazia");
  checagens_.push_back(std::move(checagem));
  return *checagens_.back();
}

std::vector<TnChecagemNotificacao*> TnRuvGerenteNotificacao::GetChecagens() const {
  std::vector<TnChecagemNotificacao*> r;
  r.reserve(checagens_.size());
  for (const auto& c : checagens_) r.push_back(c.get());
  return r;
}

void TnRuvGerenteNotificacao::GerarCDS() {
  for (const auto& c : checagens_) c->GerarCDS();
}

TnChecagemNotificacao& TnRuvGerenteNotificacao::Checagem(std::string_view caption,
                                                         const std::vector<TnCampoChecagem>& campos) {
  for (const auto& c : checagens_)
    if (IguaisSemCaixa(c->Caption(), caption)) return *c;
  return AdicionarChecagem(std::string(caption), campos);
}

bool TnRuvGerenteNotificacao::TemNotificacoes() const {
  for (const auto& c : checagens_)
    if (!c->Linhas().empty()) return true;
  return false;
}

TnFiltroNotificacao& TnRuvGerenteNotificacao::AdicionarFiltro(std::unique_ptr<TnFiltroNotificacao> filtro) {
  if (!filtro) throw std::invalid_argument("Filtro de notificação vazio");
  filtros_.push_back(std::move(filtro));
  return *filtros_.back();
}

void TnRuvGerenteNotificacao::VerificarFiltros() {
  if (!acumular_) LimparNotificacoes();
  for (const auto& f : filtros_) f->Verificar(*this);
}

void TnRuvGerenteNotificacao::LimparNotificacoes() {
  notificacoes_.clear();
  checagemCalculo_ = nullptr;
  checagens_.clear();
}

// <Notificacoes>
//   <Checagem caption="...">
//     <Campo nome="CODIGOFUNCCONTR" caption="Contrato"/> ...
//     <Linha><Valor campo="CODIGOFUNCCONTR" texto="51"/> ...</Linha> ...
//   </Checagem> ...
// </Notificacoes>
// A null value has no texto; texts are the values' canonical ones.
std::string TnRuvGerenteNotificacao::XMLNotificacoes() {
  GerarCDS();
  TnDocumentoXMLEvento doc("Notificacoes", {});
  for (const auto& c : checagens_) {
    TnClientDataSet* ds = c->DataSet();
    if (!ds) continue;
    TnDocumentoXMLEvento::TnNo no = doc.Raiz().Filho("Checagem");
    no.Atributo("caption", c->Caption());
    for (int i = 0; i < ds->FieldCount(); ++i) {
      const TnField& f = ds->Fields(i);
      no.Filho("Campo").Atributo("nome", f.Nome()).Atributo("caption", c->CaptionCampo(f.Nome()));
    }
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TnDocumentoXMLEvento::TnNo linha = no.Filho("Linha");
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const TnField& f = ds->Fields(i);
        const TnValor v = f.Valor();
        TnDocumentoXMLEvento::TnNo valor = linha.Filho("Valor");
        valor.Atributo("campo", f.Nome());
        if (!v.EhNulo()) valor.Atributo("texto", v.ComoString());
      }
    }
    ds->First();
  }
  return doc.Serializar();
}

std::string TnRuvGerenteNotificacao::actSalvarXML() {
  GerarCDS();
  bool algum = false;
  for (const auto& c : checagens_) algum = algum || c->DataSet() != nullptr;
  if (!algum) throw std::runtime_error(kMsgSemNotificacoesSalvar);
  return OferecerArquivo(kArquivoNotificacoesXML, XMLNotificacoes(), "text/xml");
}

}  // namespace payroll
