#pragma once
// The files the system offers its user: a generated file or a report that a
// process or a module hands over. They are kept in the user's context, never
// written where the client could name a path: the web host serves them through
// the session by their id, the command line saves them in the folder the
// operator names. A context keeps the newest kMaximoArquivos files within
// kMaximoBytes; older ones are dropped as new ones arrive.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class TnContextoHost;

struct TnArquivoOferecido {
  std::string id;    // unique in its context ("1", "2", ...)
  std::string nome;  // a bare file name (NomeArquivoSeguro)
  std::string tipo;  // media type ("text/xml", "application/pdf", ...)
  std::size_t tamanho = 0;  // bytes
  std::string conteudo;
};

class TnArquivosOferecidos {
 public:
  static constexpr std::size_t kMaximoArquivos = 20;
  static constexpr std::size_t kMaximoBytes = 64u * 1024u * 1024u;

  // Keeps a copy and answers its id. A file larger than kMaximoBytes is
  // refused with a message naming it. The name is reduced to a safe bare
  // name; an unusable media type becomes "application/octet-stream".
  std::string Oferecer(std::string_view nome, std::string conteudo, std::string_view tipo);
  // A copy of the file of that id; false when it is not (or no longer) kept.
  bool Buscar(std::string_view id, TnArquivoOferecido& arquivo) const;
  // The kept files without their contents, oldest first.
  std::vector<TnArquivoOferecido> Lista() const;
  // How many files were ever offered: ids above a count taken before an
  // operation are the files that operation offered.
  std::uint64_t Contagem() const;
  std::vector<TnArquivoOferecido> OferecidosApos(std::uint64_t contagem) const;

 private:
  mutable std::mutex mutex_;  // the web host reads beside the context's running operation
  std::vector<TnArquivoOferecido> arquivos_;
  std::size_t bytes_ = 0;
  std::uint64_t contagem_ = 0;
};

TnArquivosOferecidos& ArquivosOferecidos(TnContextoHost& contexto);
// Offers to the user of the current context; throws when there is none.
std::string OferecerArquivo(std::string_view nome, std::string conteudo,
                            std::string_view tipo = "application/octet-stream");

// The pages the system offers its user beside its files: an https address
// (of a government's portal, say) with a caption, kept in the user's context
// like the files. The server never opens one itself: the web client shows it
// as a link that the person opens in the browser, the command line prints
// it. A context keeps the newest kMaximoEnderecos.
struct TnEnderecoOferecido {
  std::uint64_t numero = 0;  // 1, 2, ... in its context
  std::string titulo;
  std::string endereco;
};

class TnEnderecosOferecidos {
 public:
  static constexpr std::size_t kMaximoEnderecos = 20;

  // Keeps the address; one that is not a safe https address (EnderecoSeguro)
  // is refused with std::invalid_argument and nothing is kept.
  void Oferecer(std::string_view titulo, std::string_view endereco);
  // How many addresses were ever offered, and those offered after a count.
  std::uint64_t Contagem() const;
  std::vector<TnEnderecoOferecido> OferecidosApos(std::uint64_t contagem) const;

 private:
  mutable std::mutex mutex_;
  std::vector<TnEnderecoOferecido> enderecos_;
  std::uint64_t contagem_ = 0;
};

TnEnderecosOferecidos& EnderecosOferecidos(TnContextoHost& contexto);
// Offers to the user of the current context; throws when there is none.
void OferecerEndereco(std::string_view titulo, std::string_view endereco);

// The last path segment of a name without control characters, quotes,
// back-slashes, colons or leading dots, at most 120 bytes; "arquivo" when
// nothing is left.
std::string NomeArquivoSeguro(std::string_view nome);
// A media type of the form "type/subtype" with token characters (and an
// optional "; charset=..." parameter), else "application/octet-stream".
std::string TipoArquivoSeguro(std::string_view tipo);

}  // namespace fw
