/*
 * Turns the text of a semicolon-separated file into loan records. libcsv calls back for each field
 * and each line end, and the callbacks build the rows in a shared TnLeituraCSVConsignado.
 * LinhasCSVConsignado then drops the header and checks the row widths, which RegistroCSVConsignado
 * relies on when it reads the columns by position. Importar joins these steps and lets
 * ConverterComProgresso fill the list.
 */
#include "nRuvImporteConsignadoCSV_U.h"

#include <csv.h>

#include <stdexcept>

#include "platform/framework/interface/nMensagem_U.h"

namespace corvane {

using namespace fw;

namespace {

// Reaches both callbacks through libcsv's void pointer: fields gather in `atual` until the line
// ends, then move to `linhas`.
struct TnLeituraCSVConsignado {
  std::vector<std::vector<std::string>> linhas;
  std::vector<std::string> atual;
};

// An empty field still adds an entry of length zero, which keeps the later columns in their
// positions.
void CampoCSVConsignado(void* texto, std::size_t tamanho, void* dados) {
  static_cast<TnLeituraCSVConsignado*>(dados)->atual.emplace_back(static_cast<const char*>(texto), tamanho);
}

void FimLinhaCSVConsignado(int, void* dados) {
  auto* leitura = static_cast<TnLeituraCSVConsignado*>(dados);
  leitura->linhas.push_back(std::move(leitura->atual));
  // A moved-from vector has no guaranteed content, so it is cleared before the next line.
  leitura->atual.clear();
}

// Blanks are part of the field.
int NenhumEspacoCSV(unsigned char) { return 0; }

}  // namespace

std::vector<std::vector<std::string>> LinhasCSVConsignado(const std::string& conteudo) {
  csv_parser p;
  if (csv_init(&p, 0) != 0) throw std::runtime_error("Falha ao preparar a leitura do arquivo CSV.");
  csv_set_delim(&p, ';');
  csv_set_quote(&p, '"');
  csv_set_space_func(&p, NenhumEspacoCSV);
  TnLeituraCSVConsignado leitura;
  // libcsv reports an error by consuming fewer bytes than it was given.
  const std::size_t lidos = csv_parse(&p, conteudo.data(), conteudo.size(), CampoCSVConsignado,
                                      FimLinhaCSVConsignado, &leitura);
  const bool falhou = lidos != conteudo.size();
  // Delivers the last line when the file does not end in a line break; without it that loan would
  // be lost.
  if (!falhou) csv_fini(&p, CampoCSVConsignado, FimLinhaCSVConsignado, &leitura);
  // The message is taken before csv_free releases the parser.
  const std::string erro = falhou ? csv_strerror(csv_error(&p)) : "";
  csv_free(&p);
  if (falhou) throw std::invalid_argument("Arquivo CSV inválido: " + erro);
  if (!leitura.linhas.empty()) leitura.linhas.erase(leitura.linhas.begin());  // the header
  for (std::size_t i = 0; i < leitura.linhas.size(); ++i)
    if (leitura.linhas[i].size() < kColunasConsignadoCSV)
      throw std::invalid_argument("A linha " + std::to_string(i + 2) + " do arquivo tem " +
                                  std::to_string(leitura.linhas[i].size()) + " campos; são esperados " +
                                  std::to_string(kColunasConsignadoCSV) + ".");
  return leitura.linhas;
}

// Needs at least 26 fields, since c[0] to c[25] are read without a bounds check. DataAdmissao is
// not among the columns and keeps its default.
TNruveConsignadoRegistro RegistroCSVConsignado(const std::vector<std::string>& c) {
  TNruveConsignadoRegistro r;
  r.IfConcessoraCodigo = c[0];
  r.IfConcessoraDescricao = c[1];
  r.Contrato = c[2];
  r.CPF = c[3];
  r.Matricula = c[4];
  r.InscricaoEmpregadorCodigo = InteiroConsignado(c[5]);
  r.InscricaoEmpregadorDescricao = c[6];
  r.NumeroInscricaoEmpregador = c[7];
  r.NomeTrabalhador = c[8];
  r.NomeEmpregador = c[9];
  r.DataInicioContrato = DataConsignado(c[10]);
  r.DataFimContrato = DataConsignado(c[11]);
  r.CompetenciaInicioDesconto = CompetenciaConsignado(c[12]);
  r.CompetenciaFimDesconto = CompetenciaConsignado(c[13]);
  r.TotalParcelas = ValorConsignado(c[14]);
  r.ValorParcela = ValorConsignado(c[15]);
  r.ValorEmprestimo = ValorConsignado(c[16]);
  r.ValorLiberado = ValorConsignado(c[17]);
  r.QtdPagamentos = InteiroConsignado(c[18]);
  r.QtdEscrituracoes = InteiroConsignado(c[19]);
  r.CategoriaTrabalhadorCodigo = InteiroConsignado(c[20]);
  r.CategoriaTrabalhadorDescricao = c[21];
  r.Competencia = CompetenciaConsignado(c[22]);
  r.InscricaoEstabelecimentoCodigo = InteiroConsignado(c[23]);
  r.InscricaoEstabelecimentoDescricao = c[24];
  r.NumeroInscricaoEstabelecimento = c[25];
  return r;
}

std::optional<TnListaConsignado> TnRuvImporteConsignadoCSV::Importar() {
  TnListaConsignado lista;
  const std::string arquivo = TextoParam("pArquivoAbrir");
  if (arquivo.empty()) throw EnParam("pArquivoAbrir", kMsgInformeArquivoConsignado);
  const auto linhas = LinhasCSVConsignado(TextoArquivoConsignado(arquivo));
  // The second function gives the text that places a record in the file, again with i + 2.
  ConverterComProgresso(
      linhas.size(), [&linhas](std::size_t i) { return RegistroCSVConsignado(linhas[i]); },
      [](std::size_t i) { return "Linha " + std::to_string(i + 2) + " do arquivo: "; }, lista);
  return lista;
}

}  // namespace corvane
