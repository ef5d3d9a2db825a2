#pragma once
// The online cadastral qualification: the government's page behind a page
// driver, the reading of its result table and the recording of a person's
// result. No driver speaks to the real page here; a run without one ends at
// its first navigation as a run without a connection does.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// What a driver answers for a navigation.
inline constexpr long kNavegacaoOk = 200;
inline constexpr long kPaginaNaoEncontrada = 404;
inline constexpr long kSemConexaoInternet = 0x800C0005L;

// An element of the current document as the driver found it.
struct TnElementoPagina {
  std::string id;
  std::string nome;    // the "name" attribute
  std::string tag;     // "img", "input", ...
  std::string classe;  // the "class" attribute
  std::string texto;   // the element's text
  std::string html;    // the element's inner HTML
  int altura = 0;
  int largura = 0;
};

// The page as a browser shows it. A driver speaks TLS 1.2 or later and never
// changes a setting of the system it runs on.
class ITnPaginaWeb {
 public:
  virtual ~ITnPaginaWeb() = default;
  // Loads the address and waits for the document: kNavegacaoOk, or the
  // error status of the answer (kPaginaNaoEncontrada, kSemConexaoInternet).
  virtual long Navegar(const std::string& endereco) = 0;
  // Waits until the current document is complete.
  virtual void EsperarDocumento() = 0;
  virtual std::optional<TnElementoPagina> PorId(std::string_view id) = 0;
  virtual std::optional<TnElementoPagina> PorNome(std::string_view nome) = 0;
  virtual std::vector<TnElementoPagina> PorTag(std::string_view tag) = 0;
  // The first element of every kind ("*") with the class.
  virtual std::optional<TnElementoPagina> PorClasse(std::string_view classe) = 0;
  virtual void DefinirValor(const TnElementoPagina& elemento, const std::string& valor) = 0;
  virtual void DispararEvento(const TnElementoPagina& elemento, std::string_view evento) = 0;
  virtual void Clicar(const TnElementoPagina& elemento) = 0;
  virtual void ExecutarScript(std::string_view script, std::string_view linguagem) = 0;
  // The element drawn as a PNG picture.
  virtual std::string Imagem(const TnElementoPagina& elemento) = 0;
  // The current document's HTML.
  virtual std::string Documento() = 0;
  virtual void LimparCookies() = 0;
  // Waits the seconds (a fake page returns at once).
  virtual void Aguardar(int segundos) = 0;
};

// ---------------------------------------------------------------- the form's rules

// Steps of at most ten persons, at least one.
int CalcularTotalEtapas(int pessoas);
// Accented letters by their plain letters (case kept) and the page's
// forbidden characters removed; each run of blanks first becomes one blank,
// so that words never join.
std::string LimparNome(std::string_view nome);
// LimparNome's result when it changed the name (case aside), else the name
// with its double blanks reduced.
std::string PrepararNome(std::string_view nome);

// One person's answer of the page's result table.
struct TnQualificacao {
  std::string cpf;
  std::string dataNascimento;             // as the page writes it, "dd/mm/yyyy"
  std::vector<std::string> mensagens;     // the page's "|"-separated messages
  std::vector<std::string> orientacoes;   // and orientations
};

// The observation stored with a result, and its status (1 qualified, 2 rejected).
struct TnAvaliacaoQualif {
  std::string observacao;
  int status = 2;
};
TnAvaliacaoQualif AvaliarResultado(const TnQualificacao& q);

// The page's result table read back.
class TnRuvConvHtmlToXmleSocialQualif {
 public:
  // Every row of the result table (a "tr" with at least three "td": CPF,
  // birth date, messages "|"-separated, orientations "|"-separated) becomes
  // an entry; the list is added to, ConverterHtml never clears it.
  void ConverterHtml(std::string_view html);
  std::vector<TnQualificacao>& Lista() { return lista_; }

 private:
  std::vector<TnQualificacao> lista_;
};

// Whether the first keyword occurs in the person's joined messages (case
// counts).
int ContemTexto(const TnQualificacao& q, std::string_view chave);

// Who the recorder stores: kind 1 persons (ESOCIALQUALIF), 2 third parties
// (ESOCIALQUALIFTERC).
enum class TnCadastrosQualificacaoCadastral { Pessoa = 1, Terceiro = 2 };

class TeSocialQualificacaoOnline {
 public:
  int codigo = 0;
  // The six flags of the page's messages: NIS, CPF, name, birth date, birth
  // date again, name again (1: the message names it).
  int nis = 0, cpf = 0, nome = 0, dataNascimento = 0, dataNascimento2 = 0, nome2 = 0;
  std::string observacao;
  int status = 2;

  // The flags from the person's messages.
  void PreencherDe(const TnQualificacao& q);
  // The person's rows of the day and rows left in status 3 deleted, then the
  // new row stored, dated hoje, in the caller's transaction.
  void Gravar(fw::TnDMConexao& conexao, TnCadastrosQualificacaoCadastral tipo, fw::TnData hoje = fw::TnData::Hoje()) const;
};

void ExcluirQualificacaoDia(fw::TnDMConexao& conexao, TnCadastrosQualificacaoCadastral tipo, int codigo, fw::TnData dia);

}  // namespace payroll
