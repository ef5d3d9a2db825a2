#include "nRuvOImpXMLExecutar_U.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "nImpXMLEventos_U.h"
#include "nRuvImpXMLSentinela_U.h"
#include "nRuvUtilLogExecImportacaoXML_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialXmlRetorno_U.h"
#include "platform/bookkeeping/nEscritoresTabelas_U.h"
#include "platform/framework/archives/nArquivoZip_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
namespace fs = std::filesystem;

namespace {

std::string SoDigitos(std::string_view texto) {
  std::string s;
  for (char c : texto)
    if (std::isdigit(static_cast<unsigned char>(c))) s += c;
  return s;
}

std::string Minusculas(std::string texto) {
  for (char& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return texto;
}

bool TerminaCom(const std::string& nome, std::string_view fim) {
  const std::string n = Minusculas(nome);
  return n.size() >= fim.size() && n.compare(n.size() - fim.size(), fim.size(), fim) == 0;
}

std::string LerArquivo(const fs::path& caminho) {
  std::ifstream e(caminho, std::ios::binary);
  if (!e) throw std::runtime_error("Não foi possível ler o arquivo " + caminho.string() + ".");
  return std::string(std::istreambuf_iterator<char>(e), {});
}

// The order events are written in: admissions first, so that the filters on
// admission dates know the workers; exclusions last.
int OrdemEvento(std::string_view codigo) {
  if (codigo == "S-2200" || codigo == "S-2300") return 0;
  if (codigo == "S-3000") return 3;
  const TnEventoCatalogo* c = PegarEventoCatalogo(codigo);
  return c && c->EhEventoTabela() ? 1 : 2;
}

// The regular files of the folder (links are not followed) whose names end
// in one of the extensions, by name; a folder that does not exist has none.
std::vector<TnArquivoImportacao> ArquivosDe(const fs::path& pasta, std::initializer_list<std::string_view> extensoes,
                                            const std::string& prefixo) {
  std::vector<fs::path> caminhos;
  std::error_code erro;
  for (const fs::directory_entry& e : fs::directory_iterator(pasta, erro)) {
    const std::string nome = e.path().filename().string();
    if (e.is_symlink() || !e.is_regular_file()) continue;
    if (std::any_of(extensoes.begin(), extensoes.end(), [&](std::string_view x) { return TerminaCom(nome, x); }))
      caminhos.push_back(e.path());
  }
  std::sort(caminhos.begin(), caminhos.end());
  std::vector<TnArquivoImportacao> arquivos;
  for (const fs::path& c : caminhos) arquivos.push_back({prefixo + c.filename().string(), LerArquivo(c)});
  return arquivos;
}

}  // namespace

struct TnRuvOImpXMLExecutar::TnRun {
  std::unique_ptr<TnDMConexao> conexaoLog;
  std::unique_ptr<TnRuvUtilLogExecImportacaoXML> log;
  int sequencia = 0;
  TnDataHora processamento;
  std::string inscricao;  // the employer's nrInsc
  int lidos = 0;
  int falhas = 0;
  std::vector<TnEntradaZip> erros;  // the run's error archive
};

std::unique_ptr<iOImpXMLExecutar> TnRuvOImpXMLExecutar::New() {
  return std::make_unique<TnRuvOImpXMLExecutar>(TnContextoHost::Atual().Conexao());
}

TnRuvOImpXMLExecutar::TnRuvOImpXMLExecutar(TnDMConexao& conexao) : conexao_(conexao) {}

iOImpXMLExecutar* TnRuvOImpXMLExecutar::SetCodigoEmpresa(int codigo) {
  codigoEmpresa_ = codigo;
  return this;
}
iOImpXMLExecutar* TnRuvOImpXMLExecutar::SetOrigem(int origem) {
  origem_ = origem;
  return this;
}
iOImpXMLExecutar* TnRuvOImpXMLExecutar::SetDiretorio(std::string diretorio) {
  diretorio_ = std::move(diretorio);
  return this;
}
iOImpXMLExecutar* TnRuvOImpXMLExecutar::SetDataIni(TnData data) {
  dataIni_ = data;
  return this;
}
iOImpXMLExecutar* TnRuvOImpXMLExecutar::SetDataFim(TnData data) {
  dataFim_ = data;
  return this;
}
iOImpXMLExecutar* TnRuvOImpXMLExecutar::SetCPF(std::string cpf) {
  cpf_ = std::move(cpf);
  return this;
}
iOImpXMLExecutar* TnRuvOImpXMLExecutar::SetAvisos(TnAviso& avisos) {
  avisos_ = &avisos;
  return this;
}

void TnRuvOImpXMLExecutar::Executar() {
  if (!avisos_) throw std::logic_error("A importação de XML precisa da lista de mensagens.");
  if (origem_ != kOrigemCentralDownload && origem_ != kOrigemArquivosLocal)
    throw std::invalid_argument("Origem de importação " + std::to_string(origem_) + " inválida.");
  // The employer is the head office's inscription.
  auto empresa = conexao_.Abrir(
      "SELECT TIPOINSCR, INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = 1",
      TnParametros{{"E", TnValor(static_cast<std::int16_t>(codigoEmpresa_))}});
  if (empresa->IsEmpty()) throw std::invalid_argument("Empresa " + std::to_string(codigoEmpresa_) + " não cadastrada.");
  if (origem_ == kOrigemArquivosLocal && diretorio_.empty()) throw std::invalid_argument("Informe o diretório.");
  // Every file is validated: without the official schemas the run stops here, once.
  PastaEsquemas();

  const bool propria = !conexao_.InTransaction();
  if (propria) conexao_.StartTransaction();
  try {
    Importar(InscricaoEmpregador(TipoInscricaoESocial(empresa->FieldByName("TIPOINSCR").ComoInteger()),
                                 empresa->FieldByName("INSCRFEDERAL").ComoString()));
  } catch (...) {
    if (propria && conexao_.InTransaction()) conexao_.RollBack();
    throw;
  }
  if (propria) conexao_.Commit();
}

void TnRuvOImpXMLExecutar::Importar(std::string inscricao) {
  TnRun run;
  run.inscricao = std::move(inscricao);
  run.processamento = TnDataHora::Agora();
  run.conexaoLog = conexao_.NovaConexao();
  run.sequencia = TnRuvUtilLogExecImportacaoXML::ProximaSequencia(*run.conexaoLog, codigoEmpresa_,
                                                                   run.processamento.Data());
  run.log = std::make_unique<TnRuvUtilLogExecImportacaoXML>(*run.conexaoLog, codigoEmpresa_, run.processamento,
                                                            run.sequencia, avisos_);
  run.log->InsereLogExecImportacaoXML(run.processamento);

  try {
    ImportarArquivos(run, LerFontes(run));
    AtualizarStatusImpXML(conexao_, codigoEmpresa_);
  } catch (...) {
    Encerrar(run);
    throw;
  }
  Encerrar(run);
  if (origem_ == kOrigemCentralDownload) MarcarCentralDownloadImportada();
  avisos_->AddInformacao("Arquivos lidos: " + std::to_string(run.lidos) + ". Importados: " +
                             std::to_string(run.lidos - run.falhas) + ". Com erro: " + std::to_string(run.falhas) + ".",
                         std::to_string(codigoEmpresa_));
}

// The files of the origin; an archive gives its XML entries, each a file of
// the run, and an archive that is refused is a file that failed.
std::vector<TnArquivoImportacao> TnRuvOImpXMLExecutar::LerFontes(TnRun& run) {
  std::vector<TnArquivoImportacao> fontes =
      origem_ == kOrigemArquivosLocal ? ArquivosDaPasta() : ArquivosCentralDownload();
  std::vector<TnArquivoImportacao> arquivos;
  for (TnArquivoImportacao& fonte : fontes) {
    if (!TerminaCom(fonte.nome, ".zip")) {
      arquivos.push_back(std::move(fonte));
      continue;
    }
    try {
      for (TnEntradaZip& entrada : LerArquivoZip(std::string_view(fonte.conteudo)))
        if (TerminaCom(entrada.nome, ".xml"))
          arquivos.push_back({fonte.nome + "/" + entrada.nome, std::move(entrada.conteudo)});
    } catch (const TnErroArquivoZip& e) {
      ++run.lidos;
      Falhou(run, fonte, "", e.what());
    }
  }
  return arquivos;
}

std::vector<TnArquivoImportacao> TnRuvOImpXMLExecutar::ArquivosDaPasta() {
  std::error_code erro;
  if (!fs::is_directory(fs::path(diretorio_), erro))
    throw std::invalid_argument("Diretório " + diretorio_ + " não encontrado.");
  return ArquivosDe(diretorio_, {".xml", ".zip"}, "");
}

// The archives fetched for the company's finished queries (status 3 or 4)
// that were not imported yet, from the folder the downloads keep them in.
std::vector<TnArquivoImportacao> TnRuvOImpXMLExecutar::ArquivosCentralDownload() {
  consultasCentral_.clear();
  auto ds = conexao_.Abrir(
      "SELECT CODIGO FROM IMPXMLCENTRALDOWNLOAD WHERE CODIGOEMPRESA = :E AND STATUS IN (3, 4) AND "
      "(IMPORTADO IS NULL OR IMPORTADO <> '1') ORDER BY CODIGO",
      TnParametros{{"E", TnValor(static_cast<std::int16_t>(codigoEmpresa_))}});
  for (ds->First(); !ds->Eof(); ds->Next()) consultasCentral_.push_back(ds->FieldByName("CODIGO").ComoInteger());
  if (consultasCentral_.empty()) {
    avisos_->AddAviso("Nenhuma consulta concluída da Central de Download XML a importar.",
                      std::to_string(codigoEmpresa_));
    return {};
  }
  std::vector<TnArquivoImportacao> arquivos;
  for (const std::int64_t codigo : consultasCentral_) {
    const fs::path pasta = PastaArquivosCentralDownload(codigoEmpresa_, codigo);
    std::vector<TnArquivoImportacao> daConsulta = ArquivosDe(pasta, {".xml", ".zip"}, std::to_string(codigo) + "_");
    std::move(daConsulta.begin(), daConsulta.end(), std::back_inserter(arquivos));
  }
  return arquivos;
}

void TnRuvOImpXMLExecutar::MarcarCentralDownloadImportada() {
  for (const std::int64_t codigo : consultasCentral_)
    conexao_.Executar(
        "UPDATE IMPXMLCENTRALDOWNLOAD SET IMPORTADO = '1', IMPORTADOADMISSAO = '1' "
        "WHERE CODIGOEMPRESA = :E AND CODIGO = :C",
        TnParametros{{"E", TnValor(static_cast<std::int16_t>(codigoEmpresa_))},
                     {"C", TnValor(static_cast<std::int32_t>(codigo))}});
}

// A file's events, each validated against its layout and of the company's
// employer; raises with the reason the file is not imported.
std::vector<TnRuvOImpXMLExecutar::TnEventoLido> TnRuvOImpXMLExecutar::LerEventos(TnRun& run, const TnArquivoImportacao& arquivo,
                                                           std::string& codigo) {
  TneSocialXmlRetorno doc;
  doc.LoadXML(arquivo.conteudo);
  const TnNoXmlRetorno raiz = doc.PegarNode("eSocial");
  if (!raiz) throw std::runtime_error("O arquivo não é um documento do eSocial.");
  std::vector<TnEventoLido> eventos;
  if (const TnNoXmlRetorno download = raiz.Filho("download")) {
    ValidarXMLEvento(TnContextoHost::Atual(), arquivo.conteudo);
    for (const TnNoXmlRetorno& item : download.Filho("retornoSolicDownloadEvts").Filho("arquivos").Filhos()) {
      const TnNoXmlRetorno evt = item.Filho("evt");
      if (!evt || evt.Filhos().empty()) continue;
      eventos.push_back(LerEvento(run, evt.Filhos().front().Xml(), item.Filho("rec").Atributo("nrRec"), codigo));
    }
    if (eventos.empty()) throw std::runtime_error("O retorno do download não traz eventos.");
  } else {
    eventos.push_back(LerEvento(run, arquivo.conteudo, "", codigo));
  }
  return eventos;
}

TnRuvOImpXMLExecutar::TnEventoLido TnRuvOImpXMLExecutar::LerEvento(TnRun& run, const std::string& xml, std::string nrRecibo,
                                             std::string& codigo) {
  TneSocialXmlRetorno doc;
  doc.LoadXML(xml);
  const std::vector<TnNoXmlRetorno> filhos = doc.PegarNode("eSocial").Filhos();
  const std::string elemento = filhos.empty() ? std::string() : filhos.front().Nome();
  for (const TnEventoCatalogo& e : CatalogoEventos())
    if (e.escrituracao == TnEscrituracao::eSocial && e.raizXML == elemento) codigo = std::string(e.codigo);
  ValidarXMLEvento(TnContextoHost::Atual(), xml);
  if (codigo.empty() || !EventoImportavel(codigo))
    throw std::runtime_error("O evento " + (codigo.empty() ? elemento : codigo) + " não é importado.");
  const std::string inscricao = filhos.front().Filho("ideEmpregador").ValorFilho("nrInsc");
  if (inscricao != run.inscricao)
    throw std::runtime_error("O evento é do empregador " + inscricao + ", não da empresa " +
                             std::to_string(codigoEmpresa_) + " (" + run.inscricao + ").");
  return {codigo, xml, std::move(nrRecibo)};
}

void TnRuvOImpXMLExecutar::ImportarArquivos(TnRun& run, std::vector<TnArquivoImportacao> arquivos) {
  struct TnArquivoLido {
    const TnArquivoImportacao* arquivo;
    std::vector<TnEventoLido> eventos;
    int ordem = 0;
  };
  std::vector<TnArquivoLido> lidos;
  for (const TnArquivoImportacao& arquivo : arquivos) {
    ++run.lidos;
    std::string codigo;
    try {
      TnArquivoLido lido{&arquivo, LerEventos(run, arquivo, codigo)};
      for (const TnEventoLido& e : lido.eventos) lido.ordem = std::max(lido.ordem, OrdemEvento(e.codigo));
      lidos.push_back(std::move(lido));
    } catch (const std::exception& e) {
      Falhou(run, arquivo, codigo, e.what());
    }
  }
  std::stable_sort(lidos.begin(), lidos.end(),
                   [](const TnArquivoLido& a, const TnArquivoLido& b) { return a.ordem < b.ordem; });
  const TnFiltrosImportacao filtros{dataIni_, dataFim_, SoDigitos(cpf_)};
  for (const TnArquivoLido& lido : lidos) {
    conexao_.CriarPontoSalvamento("IMPXMLARQUIVO");
    try {
      for (const TnEventoLido& e : lido.eventos)
        GravarEventoImportado(conexao_, {codigoEmpresa_, e.codigo, e.xml, e.nrRecibo, run.sequencia,
                                         run.processamento},
                              filtros);
      conexao_.LiberarPonto("IMPXMLARQUIVO");
    } catch (const std::exception& e) {
      conexao_.DesfazerAtePonto("IMPXMLARQUIVO");
      Falhou(run, *lido.arquivo, lido.eventos.front().codigo, e.what());
    }
  }
}

void TnRuvOImpXMLExecutar::Falhou(TnRun& run, const TnArquivoImportacao& arquivo, const std::string& evento,
                                  const std::string& mensagem) {
  ++run.falhas;
  avisos_->AddErro(arquivo.nome + (evento.empty() ? "" : " (" + evento + ")") + ": " + mensagem,
                   std::to_string(codigoEmpresa_));
  run.log->InsereLogExecImportacaoXMLMsg(arquivo.nome, evento, mensagem);
  std::string nome = arquivo.nome;
  std::replace(nome.begin(), nome.end(), '/', '_');
  run.erros.push_back({nome, arquivo.conteudo});
}

// The run's error archive and its end; the log's own failures go to the list.
void TnRuvOImpXMLExecutar::Encerrar(TnRun& run) {
  if (!run.erros.empty()) {
    const fs::path pasta = PastaTemporariaContexto(TnContextoHost::Atual()) / "ImportacaoXML";
    std::error_code erro;
    fs::create_directories(pasta, erro);
    const fs::path arquivo = pasta / ("Erros_" + std::to_string(codigoEmpresa_) + "_" +
                                      std::to_string(run.sequencia) + ".zip");
    {
      std::ofstream s(arquivo, std::ios::binary | std::ios::trunc);
      s << GravarArquivoZip(run.erros);
    }
    run.log->InsereLogExecImportacaoXMLArq(arquivo);
    fs::remove(arquivo, erro);
  }
  run.log->AtualizaFinalLogExecImportacaoXML(TnDataHora::Agora(), run.lidos);
}

fs::path PastaArquivosCentralDownload(int codigoEmpresa, std::int64_t codigoConsulta) {
  const char* raiz = std::getenv("TAVIREL_CENTRAL_DOWNLOAD");
  const fs::path base = raiz && *raiz ? fs::path(raiz) : fs::temp_directory_path() / "TavirelCentralDownloadXML";
  return base / ("Perso_" + TnDMPersonalizacao::GetPersoCodigo()) / ("Empresa_" + std::to_string(codigoEmpresa)) /
         std::to_string(codigoConsulta);
}

}  // namespace corvane
