#pragma once
// The person picks a file to be read (an XML to import, a spreadsheet to
// load): a title, a filter such as "*.XML", and what comes back is the file's
// name and its contents. An interlocutor that can upload a file implements
// ITnEscolhaArquivo (the web client sends the file chosen in the browser);
// any other that takes typed answers is asked for the file's path, which is
// then read here (the command line's prompt or --answer, a test's script).
#include <optional>
#include <string>

namespace fw {

struct TnPerguntaArquivo {
  std::string titulo;  // "Selecione o Arquivo XML."
  std::string filtro;  // "*.XML"; empty: any file
};

struct TnArquivoEscolhido {
  std::string nome;      // the file's name as the person knows it
  std::string conteudo;  // its bytes
};

class ITnEscolhaArquivo {
 public:
  virtual ~ITnEscolhaArquivo() = default;
  // The file chosen; nullopt when the person cancelled. Throws
  // EnPerguntaSemResposta when it cannot be answered.
  virtual std::optional<TnArquivoEscolhido> EscolherArquivo(const TnPerguntaArquivo& pergunta) = 0;
};

// Asks the current context's interlocutor for a file; nullopt when the
// person cancelled. A path typed that cannot be read raises
// std::runtime_error "Não foi possível ler o arquivo <path>.".
std::optional<TnArquivoEscolhido> nEscolherArquivo(const std::string& titulo, const std::string& filtro);

}  // namespace fw
