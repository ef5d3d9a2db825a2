#pragma once
// Folders of a user context that a person fills from the browser: a module
// names one (the files of a run it reads there), the host takes the person's
// files into it one by one. A file is kept only under a plain name of one of
// the folder's kinds and within its sizes, and is never written outside the
// folder. The unit that reads a folder keeps one static TnRegistroPastaEnvio
// for it, so the folder is offered while its library is loaded.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nListaRegistrada_U.h"

namespace fw {

struct TnPastaEnvio {
  std::string nome;    // as the route names it: "importacaoxml"
  std::string action;  // whose right sending needs
  // The folder of the current context.
  std::function<std::filesystem::path()> pasta;
  std::vector<std::string> extensoes;  // ".xml", ".zip", compared without regard to case
  std::uintmax_t tamanhoMaximoArquivo = 0;
  std::uintmax_t tamanhoMaximoPasta = 0;
  std::size_t maximoArquivos = 0;
};

// A file or name refused, with the message for the person.
class EnPastaEnvio : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TnRegistroPastaEnvio {
 public:
  explicit TnRegistroPastaEnvio(TnPastaEnvio pasta);

 private:
  TnItemRegistrado<TnPastaEnvio> item_;
};

std::optional<TnPastaEnvio> PastaEnvioRegistrada(std::string_view nome);
// The folder whose files the action's screen reads, when it has one.
std::optional<TnPastaEnvio> PastaEnvioDaAction(std::string_view action);

// Refuses (EnPastaEnvio) a name that is empty, longer than 200 bytes, "." or
// "..", begins with a point, holds a separator ('/', '\', ':') or a control
// character, or does not end with one of the folder's kinds.
void ConferirNomeEnviado(const TnPastaEnvio& pasta, std::string_view nome);
// Writes the file into the folder (made when missing, owner only), replacing
// one of the same name; refused (EnPastaEnvio, nothing written) past the
// file's or the folder's size or the number of files.
void GravarArquivoEnviado(const TnPastaEnvio& pasta, std::string_view nome, std::string_view conteudo);
// The names of the files in the folder, in order; none when it is missing.
std::vector<std::string> ArquivosEnviados(const TnPastaEnvio& pasta);
// Removes every file the folder holds.
void EsvaziarPastaEnvio(const TnPastaEnvio& pasta);

}  // namespace fw
