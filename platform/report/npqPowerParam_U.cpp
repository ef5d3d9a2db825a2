#include "npqPowerParam_U.h"

#include <algorithm>
#include <sstream>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/interface/nMensagem_U.h"

namespace report {

using namespace fw;

namespace {

// Slot reactions stop here: a cycle of value slots must not hang the panel.
constexpr int kProfundidadeMaxima = 16;
constexpr std::string_view kMascaraSenha = "******";

bool EhMesAnoDigitado(std::string_view texto) {
  return std::count(texto.begin(), texto.end(), '/') == 1;
}

std::vector<std::string> PartesLista(std::string_view texto) {
  std::vector<std::string> partes;
  std::size_t inicio = 0;
  while (inicio <= texto.size()) {
    std::size_t fim = texto.find(';', inicio);
    if (fim == std::string_view::npos) fim = texto.size();
    std::string_view parte = ApararEspacos(texto.substr(inicio, fim - inicio));
    if (!parte.empty()) partes.emplace_back(parte);
    inicio = fim + 1;
  }
  return partes;
}

TnControleParam ControleDaEntrada(TnTipoControle controle, TnControleParam atual) {
  switch (controle) {
    case TnTipoControle::Data: return TnControleParam::Data;
    case TnTipoControle::MesAno: return TnControleParam::MesAno;
    case TnTipoControle::Memo: return TnControleParam::Memo;
    case TnTipoControle::CheckBox: return TnControleParam::CheckBox;
    case TnTipoControle::CheckList: return TnControleParam::CheckList;
    case TnTipoControle::Combo: return TnControleParam::Combo;
    default: return atual;
  }
}

const std::string& Vazio() {
  static const std::string vazio;
  return vazio;
}

}  // namespace

std::string_view NomeControleParam(TnControleParam controle) {
  switch (controle) {
    case TnControleParam::Edit: return "edit";
    case TnControleParam::Data: return "date";
    case TnControleParam::MesAno: return "monthyear";
    case TnControleParam::Combo: return "combo";
    case TnControleParam::CheckBox: return "checkbox";
    case TnControleParam::CheckList: return "checklist";
    case TnControleParam::MultiSelecao: return "multiselect";
    case TnControleParam::Memo: return "memo";
    case TnControleParam::Arquivo: return "file";
    case TnControleParam::Diretorio: return "folder";
    case TnControleParam::Senha: return "password";
    case TnControleParam::Oculto: return "hidden";
    case TnControleParam::Separador: return "separator";
    case TnControleParam::Grade: return "grid";
  }
  return "edit";
}

EParametroInexistente::EParametroInexistente(const std::string& alias)
    : std::out_of_range("Parâmetro " + alias + " não existe no painel") {}

// ---- TnpqParamItem ----

TnpqParamItem::TnpqParamItem(std::string alias, std::string caption, TnDefTipo tipo, TnControleParam controle)
    : alias_(std::move(alias)), caption_(std::move(caption)), tipo_(tipo), controle_(controle) {}

TnpqParamItem::~TnpqParamItem() = default;

TnpqParamItem& TnpqParamItem::AplicarEntrada(const TnEntradaDef& entrada) {
  nomeEntrada_ = entrada.nome;
  if (entrada.tipo) tipo_ = *entrada.tipo;
  if (caption_.empty()) caption_ = entrada.label;
  if (hint_.empty()) hint_ = entrada.hint;
  if (nomesValores_.Vazia()) nomesValores_ = entrada.nomesValores;
  if (valorPadrao_.empty() && !entrada.padraoEhExpressao) valorPadrao_ = entrada.padrao;
  if (mascara_.empty()) mascara_ = entrada.editMask;
  if (controle_ == TnControleParam::Edit) controle_ = ControleDaEntrada(entrada.controle, controle_);
  if (controle_ == TnControleParam::Edit && tipo_.tipo == TnTipoCampo::Date) controle_ = TnControleParam::Data;
  required_ = required_ || entrada.required;
  for (int i = 0; i < kQuantidadeSlots; ++i) {
    const auto slot = static_cast<TnSlotExpressao>(i);
    if (!entrada.Expressao(slot).empty() && Expressao(slot).empty()) SetExpressao(slot, entrada.Expressao(slot));
  }
  GuardarValor(valor_);
  return *this;
}

TnpqParamItem& TnpqParamItem::SetEntrada(std::string_view nomeEntrada) {
  return AplicarEntrada(TnDicionario::Instancia()->Entrada(nomeEntrada));
}

TnpqParamItem& TnpqParamItem::SetTipo(TnDefTipo tipo) {
  tipo_ = tipo;
  GuardarValor(valor_);
  return *this;
}

TnpqParamItem& TnpqParamItem::SetNomesValores(std::string_view texto) {
  nomesValores_ = TnNomesValores::Ler(texto);
  estadoOpcoes_.clear();
  return *this;
}

TnpqParamItem& TnpqParamItem::SetPosicao(int v) {
  posicao_ = v;
  return *this;
}

TnpqParamItem& TnpqParamItem::SetExpressao(TnSlotExpressao slot, std::string_view texto) {
  auto& destino = slots_[static_cast<int>(slot)].expressao;
  if (ApararEspacos(texto).empty())
    destino.reset();
  else
    destino = std::make_shared<const TnExpressaoCompilada>(texto);
  return *this;
}

const std::string& TnpqParamItem::Expressao(TnSlotExpressao slot) const {
  const auto& e = slots_[static_cast<int>(slot)].expressao;
  return e ? e->Texto() : Vazio();
}

bool TnpqParamItem::Depende(TnSlotExpressao slot, std::string_view alias) const {
  const auto& e = slots_[static_cast<int>(slot)].expressao;
  if (!e) return false;
  const auto& campos = e->CamposReferenciados();
  return std::any_of(campos.begin(), campos.end(), [&](const std::string& c) { return IguaisSemCaixa(c, alias); });
}

bool TnpqParamItem::AvaliarSlot(TnSlotExpressao slot, bool semExpressao) const {
  const auto& e = slots_[static_cast<int>(slot)].expressao;
  if (!e || !painel_) return semExpressao;
  return e->AvaliarCondicao(*painel_);
}

std::string TnpqParamItem::Mascara() const {
  const auto& e = slots_[static_cast<int>(TnSlotExpressao::Mascara)].expressao;
  if (!e || !painel_) return mascara_;
  return e->Avaliar(*painel_).ComoString();
}

// With a slot the slot decides what is required; enabled and visible need
// both the flag and the slot.
bool TnpqParamItem::Required() const { return AvaliarSlot(TnSlotExpressao::Required, required_); }
bool TnpqParamItem::Enabled() const { return enabled_ && AvaliarSlot(TnSlotExpressao::Enabled, true); }
bool TnpqParamItem::Visible() const {
  return visible_ && controle_ != TnControleParam::Oculto && AvaliarSlot(TnSlotExpressao::Visible, true);
}

void TnpqParamItem::GuardarValor(TnValor valor) {
  if (valor.EhNulo() || tipo_.tipo == TnTipoCampo::Nulo) {
    valor_ = std::move(valor);
    return;
  }
  try {
    valor_ = valor.Converter(tipo_);
  } catch (const EConvertError& e) {
    RecusarValor(e);
  }
}

// A password's text never goes into a message.
void TnpqParamItem::RecusarValor(const EConvertError& erro) const {
  throw EnParam(alias_, "O valor informado em " + (caption_.empty() ? alias_ : caption_) + " não é válido" +
                            (EhSenha() ? std::string() : std::string(": ") + erro.what()));
}

TnValor TnpqParamItem::ConverterTexto(std::string_view bruto) const {
  const std::string_view texto = ApararEspacos(bruto);
  if (texto.empty()) return {};
  if (const std::string mascara = Mascara(); !CabeNaMascara(texto, mascara))
    RecusarValor(EConvertError("\"" + std::string(texto) + "\" não segue a máscara " + mascara));
  std::string valor(texto);
  if (controle_ == TnControleParam::Combo || controle_ == TnControleParam::CheckBox) {
    if (auto v = nomesValores_.ValorDaLegenda(texto)) valor = *v;
  }
  if (controle_ == TnControleParam::CheckBox && !nomesValores_.ContemValor(valor)) {
    const bool marcado = TnValor(valor).ComoBoolean();
    if (tipo_.tipo == TnTipoCampo::Boolean || tipo_.tipo == TnTipoCampo::Nulo) return TnValor(marcado);
    valor = marcado ? "1" : "0";
  }
  if (controle_ == TnControleParam::MesAno && EhMesAnoDigitado(valor)) valor = "01/" + valor;
  if (controle_ == TnControleParam::Grade) ChecarLinhasGrade(valor);
  if (tipo_.tipo == TnTipoCampo::Nulo) return TnValor(std::move(valor));
  // Typed as a field is typed ("2.500" is 2500, a date-time keeps its time);
  // a memo keeps its line breaks.
  TnDefTipo tipo = tipo_;
  if (controle_ == TnControleParam::Memo && tipo.tipo == TnTipoCampo::String) tipo.tipo = TnTipoCampo::Memo;
  try {
    return ValorDigitado(valor, tipo);
  } catch (const EConvertError& e) {
    RecusarValor(e);
  }
}

TnpqParamItem& TnpqParamItem::SetColunasGrade(std::vector<TnColunaParamGrade> colunas) {
  colunasGrade_ = std::move(colunas);
  controle_ = TnControleParam::Grade;
  return *this;
}

void TnpqParamItem::ChecarLinhasGrade(std::string_view texto) const {
  int numero = 0;
  for (const std::string& linha : SepararLista(texto)) {
    ++numero;
    const std::size_t celulas = SepararLista(linha, '=').size();
    if (celulas != colunasGrade_.size())
      RecusarValor(EConvertError("linha " + std::to_string(numero) + " com " + std::to_string(celulas) +
                                 " colunas, esperadas " + std::to_string(colunasGrade_.size())));
  }
}

void TnpqParamItem::SetValor(const TnValor& valor) {
  GuardarValor(valor);
  if (painel_) painel_->ItemMudou(*this);
}

void TnpqParamItem::SetAsString(std::string_view texto) {
  TnValor valor;
  try {
    valor = ConverterTexto(texto);
  } catch (const EConvertError& e) {
    RecusarValor(e);
  }
  ChecarMarcaveis(valor);
  SetValor(valor);
}

void TnpqParamItem::Limpar() { SetValor(ConverterTexto(valorPadrao_)); }

std::string TnpqParamItem::Texto() const {
  if (valor_.EhNulo()) return {};
  if (controle_ == TnControleParam::MesAno && tipo_.tipo == TnTipoCampo::Date) {
    const std::string data = valor_.ComoData().ParaTextoBR();
    return data.substr(3);
  }
  if (std::holds_alternative<bool>(valor_.Bruto())) return valor_.ComoString();
  return valor_.ParaTexto();
}

std::string TnpqParamItem::TextoExibicao() const {
  return EhSenha() && !valor_.EhNulo() ? std::string(kMascaraSenha) : Texto();
}

namespace {
constexpr std::uint8_t kOpcaoCabecalho = 1;
constexpr std::uint8_t kOpcaoDesabilitada = 2;
}  // namespace

std::uint8_t& TnpqParamItem::EstadoOpcao(std::size_t indice) {
  if (indice >= nomesValores_.Itens().size())
    throw std::out_of_range("Opção " + std::to_string(indice) + " fora da lista de " + alias_);
  estadoOpcoes_.resize(nomesValores_.Itens().size(), 0);
  return estadoOpcoes_[indice];
}

TnpqParamItem& TnpqParamItem::SetOpcaoCabecalho(std::size_t indice) {
  EstadoOpcao(indice) |= kOpcaoCabecalho;
  return *this;
}

TnpqParamItem& TnpqParamItem::SetOpcaoHabilitada(std::size_t indice, bool habilitada) {
  std::uint8_t& e = EstadoOpcao(indice);
  e = habilitada ? (e & ~kOpcaoDesabilitada) : (e | kOpcaoDesabilitada);
  return *this;
}

bool TnpqParamItem::OpcaoCabecalho(std::size_t indice) const {
  return indice < estadoOpcoes_.size() && (estadoOpcoes_[indice] & kOpcaoCabecalho);
}

bool TnpqParamItem::OpcaoHabilitada(std::size_t indice) const {
  return indice >= estadoOpcoes_.size() || estadoOpcoes_[indice] == 0;
}

// A value names the first selectable entry that holds it, else the first
// that holds it at all.
void TnpqParamItem::ChecarMarcaveis(const TnValor& valor) const {
  if (controle_ != TnControleParam::CheckList || estadoOpcoes_.empty() || valor.EhNulo()) return;
  const auto& itens = nomesValores_.Itens();
  for (const std::string& v : PartesLista(valor.ComoString())) {
    std::optional<std::size_t> achado;
    for (std::size_t i = 0; i < itens.size(); ++i) {
      if (itens[i].valor != v) continue;
      if (OpcaoHabilitada(i)) {
        achado.reset();
        break;
      }
      if (!achado) achado = i;
    }
    if (achado)
      throw EnParam(alias_, "O valor " + v + " não pode ser marcado em " + (caption_.empty() ? alias_ : caption_) +
                                (OpcaoCabecalho(*achado) ? ": é um título da lista" : ": está desabilitado"));
  }
}

std::vector<TnEstadoOpcaoParam> TnpqParamItem::EstadoOpcoes() const {
  std::vector<TnEstadoOpcaoParam> estados;
  if (estadoOpcoes_.empty()) return estados;
  for (std::size_t i = 0; i < nomesValores_.Itens().size(); ++i)
    estados.push_back({.cabecalho = OpcaoCabecalho(i), .habilitada = OpcaoHabilitada(i)});
  return estados;
}

TnDescricaoParam TnpqParamItem::Descrever() const {
  TnDescricaoParam d;
  d.alias = alias_;
  d.caption = caption_;
  d.hint = hint_;
  d.controle = std::string(NomeControleParam(controle_));
  d.tipo = tipo_.tipo == TnTipoCampo::Nulo ? std::string() : EscreverDefTipo(tipo_);
  d.valor = TextoExibicao();
  d.grupo = grupo_;
  d.opcoes = nomesValores_.Escrever(";");
  d.mascara = Mascara();
  for (const TnColunaParamGrade& c : colunasGrade_)
    d.colunas.push_back({c.nome, c.legenda, EscreverDefTipo(c.tipo)});
  d.enabled = Enabled();
  d.visible = Visible();
  d.required = Required();
  return d;
}

// ---- TnpqPowerParam ----

TnpqPowerParam::TnpqPowerParam() = default;
TnpqPowerParam::~TnpqPowerParam() = default;

TnpqParamItem& TnpqPowerParam::AddItem(std::unique_ptr<TnpqParamItem> item) {
  if (FindParam(item->Alias())) throw std::invalid_argument("Parâmetro " + item->Alias() + " repetido no painel");
  int ultima = 0;
  for (const auto& i : itens_) ultima = std::max(ultima, i->Posicao());
  if (item->Posicao() == 0) item->SetPosicao(ultima + 1);
  if (item->Grupo().empty() && !item->EhSeparador()) item->SetGrupo(grupoAtual_);
  item->painel_ = this;
  itens_.push_back(std::move(item));
  return *itens_.back();
}

TnpqParamItem& TnpqPowerParam::AddItem(std::string alias, std::string caption, TnDefTipo tipo,
                                       TnControleParam controle) {
  return AddItem(std::make_unique<TnpqParamItem>(std::move(alias), std::move(caption), tipo, controle));
}

TnpqParamItem& TnpqPowerParam::AddItemEntrada(std::string alias, std::string caption, std::string_view nomeEntrada) {
  auto item = std::make_unique<TnpqParamItem>(std::move(alias), std::move(caption));
  item->SetEntrada(nomeEntrada);
  return AddItem(std::move(item));
}

TnpqParamItem& TnpqPowerParam::AddSeparador(std::string caption) {
  grupoAtual_ = caption;
  const std::string alias = "Separador" + std::to_string(itens_.size() + 1);
  return AddItem(alias, std::move(caption), {}, TnControleParam::Separador);
}

TnpqParamItem* TnpqPowerParam::FindParam(std::string_view alias) const {
  for (const auto& i : itens_)
    if (IguaisSemCaixa(i->Alias(), alias)) return i.get();
  return nullptr;
}

TnpqParamItem& TnpqPowerParam::Param(std::string_view alias) {
  if (TnpqParamItem* i = FindParam(alias)) return *i;
  throw EParametroInexistente(std::string(alias));
}

const TnpqParamItem& TnpqPowerParam::Param(std::string_view alias) const {
  return const_cast<TnpqPowerParam*>(this)->Param(alias);
}

TnpqParamItem& TnpqPowerParam::ParamResultado(std::string_view alias) {
  if (TnpqParamItem* i = FindParam(alias)) return *i;
  return AddItem(std::string(alias), std::string(alias), {}, TnControleParam::Oculto);
}

std::vector<TnpqParamItem*> TnpqPowerParam::Itens() const {
  std::vector<TnpqParamItem*> itens;
  for (const auto& i : itens_) itens.push_back(i.get());
  std::stable_sort(itens.begin(), itens.end(),
                   [](const TnpqParamItem* a, const TnpqParamItem* b) { return a->Posicao() < b->Posicao(); });
  return itens;
}

void TnpqPowerParam::SetParamControlValues(std::string_view linhas) {
  std::vector<TnNomeValor> valores;
  std::istringstream entrada{std::string(linhas)};
  std::string linha;
  while (std::getline(entrada, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (ApararEspacos(linha).empty()) continue;
    const std::size_t igual = linha.find('=');
    if (igual == std::string::npos) throw std::invalid_argument("Parâmetro sem valor (NOME=VALOR): " + linha);
    valores.push_back({std::string(ApararEspacos(std::string_view(linha).substr(0, igual))), linha.substr(igual + 1)});
  }
  SetParamControlValues(valores);
}

void TnpqPowerParam::SetParamControlValues(const std::vector<TnNomeValor>& valores) {
  for (const TnNomeValor& v : valores) SetControlValues(v.legenda, v.valor);
}

void TnpqPowerParam::DisplayParamsLoad() {
  for (const auto& i : itens_)
    if (i->EhNulo() && !i->ValorPadrao().empty()) i->GuardarValor(i->ConverterTexto(i->ValorPadrao()));
  for (TnpqParamItem* i : Itens())
    if (AplicarSlotsDoItem(*i)) AplicarSlotsDependentes(i->Alias(), 1);
}

void TnpqPowerParam::ItemMudou(const TnpqParamItem& item) {
  AplicarSlotsDependentes(item.Alias(), 0);
  if (aoMudar_) aoMudar_(item);
}

void TnpqPowerParam::AplicarSlotsDependentes(std::string_view alias, int profundidade) {
  if (profundidade > kProfundidadeMaxima) return;
  const std::string mudou(alias);  // the item may be cleared below: keep its name
  for (TnpqParamItem* i : Itens()) {
    if (IguaisSemCaixa(i->Alias(), mudou)) continue;
    if (!i->Depende(TnSlotExpressao::Clear, mudou) && !i->Depende(TnSlotExpressao::Valor, mudou)) continue;
    if (AplicarSlotsDoItem(*i)) AplicarSlotsDependentes(i->Alias(), profundidade + 1);
  }
}

// The clear slot empties the item when true; the value slot sets it.
// Whether the value changed.
bool TnpqPowerParam::AplicarSlotsDoItem(TnpqParamItem& item) {
  const TnValor antes = item.Valor();
  const auto& limpar = item.slots_[static_cast<int>(TnSlotExpressao::Clear)].expressao;
  if (limpar && limpar->AvaliarCondicao(*this)) item.GuardarValor({});
  const auto& valor = item.slots_[static_cast<int>(TnSlotExpressao::Valor)].expressao;
  if (valor) item.GuardarValor(valor->Avaliar(*this));
  return !(antes == item.Valor());
}

void TnpqPowerParam::ValidarItem(const TnpqParamItem& item) const {
  if (item.EhSeparador() || !item.Visible() || !item.Enabled()) return;
  const std::string& nome = item.Caption().empty() ? item.Alias() : item.Caption();
  const bool vazio = item.EhNulo() || ApararEspacos(item.Texto()).empty();
  if (vazio) {
    if (!todosOpcionais_ && item.Required()) throw EnParam(item.Alias(), "O campo " + nome + " é obrigatório");
    return;
  }
  item.ChecarMarcaveis(item.Valor());
  if (item.NomesValores().Vazia() || item.AceitaOutrosValores()) return;
  std::vector<std::string> escolhidos;
  if (item.Controle() == TnControleParam::CheckList)
    escolhidos = PartesLista(item.AsString());
  else if (item.Controle() == TnControleParam::Combo)
    escolhidos.push_back(item.AsString());
  for (const std::string& v : escolhidos)
    if (!item.NomesValores().ContemValor(v))
      throw EnParam(item.Alias(), "O valor " + v + " não é válido para o campo " + nome);
}

void TnpqPowerParam::Validar() const {
  for (const TnpqParamItem* i : Itens()) ValidarItem(*i);
}

std::vector<TnDescricaoParam> TnpqPowerParam::Descrever(bool incluirOcultos) const {
  std::vector<TnDescricaoParam> lista;
  for (const TnpqParamItem* i : Itens())
    if (incluirOcultos || i->Controle() != TnControleParam::Oculto) lista.push_back(i->Descrever());
  return lista;
}

namespace {

// The choices, a heading or an entry switched off marked after its value.
std::string OpcoesEmTexto(const TnDescricaoParam& d, const std::vector<TnEstadoOpcaoParam>& estados) {
  if (estados.empty()) return d.opcoes;
  const auto itens = TnNomesValores::Ler(d.opcoes).Itens();
  std::string texto;
  for (std::size_t i = 0; i < itens.size(); ++i) {
    texto += (i ? ";" : "") + itens[i].legenda + "=" + itens[i].valor;
    if (i < estados.size() && estados[i].cabecalho) texto += " (título)";
    else if (i < estados.size() && !estados[i].habilitada) texto += " (desabilitado)";
  }
  return texto;
}

}  // namespace

std::string TnpqPowerParam::DescreverEmTexto() const {
  std::string texto;
  for (const TnDescricaoParam& d : Descrever()) {
    if (d.controle == NomeControleParam(TnControleParam::Separador)) {
      texto += "[" + d.caption + "]\n";
      continue;
    }
    texto += "  " + d.alias + "  " + d.caption + "  [" + d.controle + "]";
    if (!d.opcoes.empty()) texto += " {" + OpcoesEmTexto(d, Param(d.alias).EstadoOpcoes()) + "}";
    if (!d.mascara.empty()) texto += " <" + d.mascara + ">";
    if (!d.valor.empty()) texto += " = " + d.valor;
    if (d.required) texto += " (obrigatório)";
    if (!d.enabled) texto += " (desabilitado)";
    if (!d.visible) texto += " (oculto)";
    texto += "\n";
  }
  return texto;
}

TnValor TnpqPowerParam::ValorCampo(std::string_view nome) const { return Param(nome).Valor(); }

std::string TnpqPowerParam::EstadoModulo(std::string_view) const { return {}; }

TnContextoHost* TnpqPowerParam::ContextoHost() const { return TnContextoHost::AtualOuNulo(); }

}  // namespace report
