#include "nFieldDefinicao_U.h"

#include <algorithm>
#include <utility>

#include "nCampoDataSet_U.h"

namespace fw {

TnFieldDefinicao::TnFieldDefinicao() : fixas_(std::begin(kDicListaPropertyPadrao), std::end(kDicListaPropertyPadrao)) {}

TnFieldDefinicao::TnFieldDefinicao(std::string fieldName) : TnFieldDefinicao() {
  fieldName_ = EmMaiusculas(fieldName);
  displayLabel_ = fieldName_;
}

void TnFieldDefinicao::SetValorPadrao(std::string texto, bool ehExpressao) {
  Fixar("ValorPadrao", valorPadrao_, std::move(texto));
  valorPadraoEhExpressao_ = ehExpressao;
}

void TnFieldDefinicao::SetRestricao(std::string texto, std::string mensagem) {
  Fixar("Restricao", restricao_, std::move(texto));
  mensagemRestricao_ = std::move(mensagem);
}

std::string TnFieldDefinicao::LinkLookupKeyFields() const {
  return lookup_.lookupKeyFields.empty() ? LinkKeyFields() : lookup_.lookupKeyFields;
}

void TnFieldDefinicao::SetExpressao(TnSlotExpressao slot, std::string texto) {
  Fixar("Expressoes", expressoes_[static_cast<int>(slot)], std::move(texto));
}

void TnFieldDefinicao::RemoverDicLista(std::string_view propriedade) {
  auto it = fixas_.find(propriedade);
  if (it != fixas_.end()) fixas_.erase(it);
}

void TnFieldDefinicao::SetDicListaProperty(const std::vector<std::string>& propriedades) {
  fixas_ = TnListaPropriedades(propriedades.begin(), propriedades.end());
}

// ---------------------------------------------------------------------------
// Applying an entry.

// Applies what the entry says (its empty texts and unset kinds say nothing);
// with respeitarFixas the fixed properties stay as they are.
void AplicarEntradaComo(TnFieldDefinicao& d, const TnEntradaDef& e, bool respeitarFixas) {
  const auto pode = [&](std::string_view propriedade) { return !respeitarFixas || !d.EhFixa(propriedade); };
  const auto texto = [&](std::string_view propriedade, std::string& membro, const std::string& valor) {
    if (!valor.empty() && pode(propriedade)) membro = valor;
  };
  const auto ligar = [&](std::string_view propriedade, bool& membro, bool valor, bool diz) {
    if (diz && pode(propriedade)) membro = valor;
  };
  d.nomeEntrada_ = e.nome;
  d.labelDicionario_ = e.label;
  texto("DisplayLabel", d.displayLabel_, e.label);
  texto("Hint", d.hint_, e.hint);
  texto("DisplayFormat", d.displayFormat_, e.displayFormat);
  texto("EditMask", d.editMask_, e.editMask);
  ligar("Required", d.required_, true, e.required);
  ligar("Required", d.required_, false, e.opcional);
  ligar("Visible", d.visible_, false, !e.visible);
  ligar("ReadOnly", d.readOnly_, true, e.readOnly);
  ligar("Enabled", d.enabled_, false, !e.enabled);
  if (e.podeAlterarChave) ligar("PodeAlterarChave", d.podeAlterarChave_, *e.podeAlterarChave, true);
  ligar("UpperCase", d.upperCase_, true, e.upperCase);
  if (e.maxLength > 0 && pode("MaxLength")) d.maxLength_ = e.maxLength;
  if (e.controle != TnTipoControle::Padrao && pode("TipoControle")) d.tipoControle_ = e.controle;
  if (e.tipoHora != 0 && pode("TipoHora")) d.tipoHora_ = e.tipoHora;
  if (!e.grupo.Vazio() && pode("Grupo")) d.grupo_ = e.grupo;
  if (!e.nomesValores.Vazia() && pode("NomesValores")) d.nomesValores_ = e.nomesValores;
  if (!e.padrao.empty() && pode("ValorPadrao")) {
    d.valorPadrao_ = e.padrao;
    d.valorPadraoEhExpressao_ = e.padraoEhExpressao;
  }
  if (e.autoIncremento.ativo && pode("AutoIncrementar")) d.autoIncremento_ = e.autoIncremento;
  texto("LinkLookupCadastro", d.lookup_.cadastro, e.lookup.cadastro);
  texto("LinkLookupDataSetNome", d.lookup_.dataSetNome, e.lookup.dataSetNome);
  texto("LinkKeyFields", d.lookup_.keyFields, e.lookup.keyFields);
  texto("LinkLookupKeyFields", d.lookup_.lookupKeyFields, e.lookup.lookupKeyFields);
  texto("LinkLookupResultField", d.lookup_.resultField, e.lookup.resultField);
  texto("MensagemValorInvalido", d.lookup_.mensagemInvalido, e.lookup.mensagemInvalido);
  if (e.lookup.zeroNenhum && pode("LinkLookupCadastro")) d.lookup_.zeroNenhum = true;
  if (e.lookup.semChecagem && pode("LinkLookupCadastro")) d.lookup_.semChecagem = true;
  if (!e.restricao.empty() && pode("Restricao")) {
    d.restricao_ = e.restricao;
    d.mensagemRestricao_ = e.mensagemRestricao;
  }
  for (int i = 0; i < kQuantidadeSlots; ++i) texto("Expressoes", d.expressoes_[i], e.expressoes[i]);
}

void AplicarEntrada(TnFieldDefinicao& def, const TnEntradaDef& entrada) { AplicarEntradaComo(def, entrada, true); }

TnFieldDefinicao DefinicaoDaColuna(const TnDicionario& dicionario, std::string_view tabela,
                                   std::string_view coluna) {
  const TnTabelaDef* t = dicionario.Tabela(tabela);
  if (!t && !dicionario.View(tabela))
    throw EnDicionario("Tabela " + std::string(tabela) + " não declarada no dicionário");
  TnFieldDefinicao d(std::string{coluna});
  d.displayLabel_.clear();
  const TnColunaDef* c = t ? t->Coluna(coluna) : nullptr;
  const TnEntradaDef* e = dicionario.EntradaDaColuna(tabela, coluna);
  if (e && e->tipo) d.tipo_ = *e->tipo;
  if (c) {
    d.tipo_ = c->tipo;  // what is stored wins over the entry's type
    d.required_ = c->obrigatorio;
    d.ehChave_ = t->EhChave(c->nome);
    d.podeAlterarChave_ = !d.ehChave_;
  }
  if (d.tipo_.tipo == TnTipoCampo::String || d.tipo_.tipo == TnTipoCampo::FixedChar) d.maxLength_ = d.tipo_.tamanho;
  if (e) AplicarEntradaComo(d, *e, false);
  // A competence is a month wherever it shows: a date declared MONTHYEAR, or
  // a date column named COMPET... that declares no other control or format.
  const bool mesAno = d.tipoControle_ == TnTipoControle::MesAno ||
                      (d.tipoControle_ == TnTipoControle::Padrao && EmMaiusculas(coluna).starts_with("COMPET"));
  if (d.tipo_.tipo == TnTipoCampo::Date && mesAno && d.displayFormat_.empty()) {
    d.tipoControle_ = TnTipoControle::MesAno;
    d.displayFormat_ = kFormatoMesAno;
  }
  if (c && !c->titulo.empty()) d.displayLabel_ = c->titulo;  // the column's caption is more specific
  if (d.displayLabel_.empty()) d.displayLabel_ = d.fieldName_;
  return d;
}

TnFieldDefinicao DefinicaoDaColuna(std::string_view tabela, std::string_view coluna) {
  return DefinicaoDaColuna(*TnDicionario::Instancia(), tabela, coluna);
}

std::string SemAcelerador(std::string_view label) {
  std::string r;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] != '&') {
      r += label[i];
    } else if (i + 1 < label.size() && label[i + 1] == '&') {
      r += '&';
      ++i;
    }
  }
  return std::string(ApararEspacos(r));
}

void CorrigirDisplayLabel(TnFieldDefinicao& def) {
  const std::string& origem = def.LabelDicionario().empty() ? def.DisplayLabel() : def.LabelDicionario();
  def.SetDisplayLabel(SemAcelerador(origem));
}

// ---------------------------------------------------------------------------
// Display formats.

namespace {

bool EhMarcadorNumero(char c) { return c == '0' || c == '#'; }

std::string PrimeiraSecao(std::string_view formato) { return std::string(formato.substr(0, formato.find(';'))); }

std::string AgruparMilhar(const std::string& digitos) {
  std::string r;
  const std::size_t n = digitos.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) r += '.';
    r += digitos[i];
  }
  return r;
}

std::string FormatarNumero(const TnValor& valor, const std::string& formato) {
  const auto primeiro = formato.find_first_of("0#");
  if (primeiro == std::string::npos) return formato;  // only literals
  const auto ultimo = formato.find_last_of("0#");
  const std::string prefixo = formato.substr(0, primeiro);
  const std::string sufixo = formato.substr(ultimo + 1);
  const std::string corpo = formato.substr(primeiro, ultimo + 1 - primeiro);
  const auto ponto = corpo.find('.');
  const std::string inteira = corpo.substr(0, ponto);
  const std::string fracao = ponto == std::string::npos ? "" : corpo.substr(ponto + 1);
  const int minimoInteiro = static_cast<int>(std::count(inteira.begin(), inteira.end(), '0'));
  const int minimoFracao = static_cast<int>(std::count(fracao.begin(), fracao.end(), '0'));
  const int maximoFracao = static_cast<int>(std::count_if(fracao.begin(), fracao.end(), EhMarcadorNumero));
  const bool milhar = inteira.find(',') != std::string::npos;

  const TnDecimal d = valor.Tipo() == TnTipoCampo::Float ? TnDecimal::DeDouble(valor.ComoDouble(), maximoFracao)
                                                         : valor.ComoDecimal().Arredondar(maximoFracao);
  std::string texto = d.Arredondar(maximoFracao).ParaTexto();  // "-1234.50"
  const bool negativo = !texto.empty() && texto[0] == '-';
  if (negativo) texto.erase(0, 1);
  const auto p = texto.find('.');
  std::string digitosInteiros = texto.substr(0, p);
  std::string digitosFracao = p == std::string::npos ? "" : texto.substr(p + 1);
  digitosFracao.resize(static_cast<std::size_t>(maximoFracao), '0');
  while (static_cast<int>(digitosFracao.size()) > minimoFracao && digitosFracao.back() == '0') digitosFracao.pop_back();
  digitosInteiros.erase(0, std::min(digitosInteiros.find_first_not_of('0'), digitosInteiros.size()));
  if (static_cast<int>(digitosInteiros.size()) < minimoInteiro)
    digitosInteiros.insert(0, static_cast<std::size_t>(minimoInteiro) - digitosInteiros.size(), '0');
  std::string r = milhar ? AgruparMilhar(digitosInteiros) : digitosInteiros;
  if (!digitosFracao.empty()) r += "," + digitosFracao;
  return prefixo + (negativo && !d.EhZero() ? "-" : "") + r + sufixo;
}

std::string DoisDigitos(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::string FormatarData(const TnValor& valor, const std::string& formato) {
  const TnDataHora dh = valor.ComoDataHora();
  const TnData data = dh.Data();
  const int ms = dh.MilissegundosDoDia();
  const std::string minusculo = EmMinusculas(formato);
  std::string r;
  std::size_t i = 0;
  const auto comeca = [&](std::string_view p) { return minusculo.compare(i, p.size(), p) == 0; };
  while (i < minusculo.size()) {
    if (comeca("yyyy")) { r += std::to_string(data.Ano()); i += 4; }
    else if (comeca("yy")) { r += DoisDigitos(data.Ano() % 100); i += 2; }
    else if (comeca("dddd")) { r += data.NomeDiaDaSemana(); i += 4; }
    else if (comeca("dd")) { r += DoisDigitos(data.Dia()); i += 2; }
    else if (comeca("mm")) { r += DoisDigitos(data.Mes()); i += 2; }
    else if (comeca("hh")) { r += DoisDigitos(ms / 3600000); i += 2; }
    else if (comeca("h")) { r += std::to_string(ms / 3600000); ++i; }
    else if (comeca("nn")) { r += DoisDigitos(ms / 60000 % 60); i += 2; }
    else if (comeca("ss")) { r += DoisDigitos(ms / 1000 % 60); i += 2; }
    else r += formato[i++];
  }
  return r;
}

bool EhData(const TnValor& v) { return v.Tipo() == TnTipoCampo::Date || v.Tipo() == TnTipoCampo::TimeStamp; }

}  // namespace

std::string FormatarExibicao(const TnValor& valor, std::string_view displayFormat) {
  if (valor.EhNulo()) return "";
  if (displayFormat.empty()) return valor.ParaTexto();
  const std::string secao = PrimeiraSecao(displayFormat);
  if (EhData(valor)) return FormatarData(valor, secao);
  return FormatarNumero(valor, secao);
}

// ---------------------------------------------------------------------------
// Edit masks.

namespace {

struct TnMascara {
  std::string layout;
  bool salvarLiterais = true;
};

TnMascara LerMascara(std::string_view editMask) {
  TnMascara m;
  const auto ponto = editMask.find(';');
  m.layout = std::string(editMask.substr(0, ponto));
  if (ponto != std::string_view::npos) m.salvarLiterais = editMask.substr(ponto + 1, 1) != "0";
  return m;
}

bool EhAsciiLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool EhAsciiDigito(char c) { return c >= '0' && c <= '9'; }
bool EhNaoAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// Whether a mask position takes the character; literals take none.
bool Aceita(char posicao, char c) {
  switch (posicao) {
    case '9': case '0': return EhAsciiDigito(c);
    case 'L': case 'l': return EhAsciiLetra(c) || EhNaoAscii(c);
    case 'A': case 'a': return EhAsciiLetra(c) || EhAsciiDigito(c) || EhNaoAscii(c);
    default: return true;  // 'C', 'c'
  }
}

bool EhPosicao(char c) { return std::string_view("90LlAaCc").find(c) != std::string_view::npos; }
bool EhModificador(char c) { return c == '!' || c == '>' || c == '<'; }
bool EhPosicaoObrigatoria(char c) { return c == '0' || c == 'L' || c == 'A' || c == 'C'; }

}  // namespace

std::string RemoveEditFormat(std::string_view texto) {
  std::string r;
  for (char c : texto) {
    if (EhAsciiLetra(c) || EhAsciiDigito(c) || EhNaoAscii(c)) r += c;
  }
  return r;
}

std::string FormatarConteudoMascara(std::string_view conteudo, std::string_view editMask) {
  const std::string layout = LerMascara(editMask).layout;
  const std::string fonte = RemoveEditFormat(conteudo);
  std::string r, literais;
  std::size_t j = 0;
  for (std::size_t i = 0; i < layout.size() && j < fonte.size(); ++i) {
    char p = layout[i];
    if (EhModificador(p)) continue;
    if (p == '\\' && i + 1 < layout.size()) {
      literais += layout[++i];
      continue;
    }
    if (!EhPosicao(p)) {
      literais += p;  // shown only when a character follows
      continue;
    }
    while (j < fonte.size() && !Aceita(p, fonte[j])) ++j;
    if (j == fonte.size()) break;
    r += literais + fonte[j++];
    literais.clear();
  }
  return r;
}

bool CabeNaMascara(std::string_view texto, std::string_view editMask) {
  const std::string layout = LerMascara(editMask).layout;
  if (layout.empty()) return true;
  const std::string fonte = RemoveEditFormat(texto);
  std::size_t j = 0;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const char p = layout[i];
    if (p == '\\') {
      ++i;  // the next one is a literal
      continue;
    }
    if (!EhPosicao(p)) continue;
    if (j < fonte.size() && Aceita(p, fonte[j]))
      ++j;
    else if (j < fonte.size() || EhPosicaoObrigatoria(p))
      return false;
  }
  return j == fonte.size();
}

std::string ValorParaGravarMascara(std::string_view texto, std::string_view editMask) {
  if (LerMascara(editMask).salvarLiterais) return std::string(texto);
  return RemoveEditFormat(texto);
}

}  // namespace fw
